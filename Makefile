# Quick start: `make run` builds and starts the program, `make test` runs the whole suite.
BUILD ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run test build deps test-deps install package bench screenshots clean

deps:
	@scripts/deps.sh build

test-deps:
	@scripts/deps.sh test

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "zorv: no display to show windows on (set DISPLAY, e.g. run it inside a desktop session)"; \
	    exit 1; fi
	$(BUILD)/src/zorv

test: test-deps build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# zorvelle_<version>-1_<arch>.deb in $(BUILD)/
package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	$(BUILD)/bench/bench_filelist
	$(BUILD)/bench/bench_textview

screenshots: test-deps build
	scripts/screenshots.sh $(BUILD)/src/zorv $(BUILD)/tests/xwatch docs

clean:
	rm -rf $(BUILD)
