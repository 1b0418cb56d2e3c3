# Quick start: `make run` builds and starts the program, `make test` runs the whole suite.
BUILD ?= build
CHECKED ?= build-sanitize
THREADS ?= build-threads
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: run program test build checked threads deps test-deps install package bench screenshots fuzz clean

deps:
	@scripts/deps.sh build

test-deps:
	@scripts/deps.sh test

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# The program and its data files only: what `make run` needs. Tests and benchmarks are built
# by `make test` and `make bench`.
program: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target zorv

run: program
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "zorv: no display to show windows on (set DISPLAY, e.g. run it inside a desktop session)"; \
	    exit 1; fi
	$(BUILD)/src/zorv

# The checked build: clang with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer,
# for the unit and window tests and the fuzz targets.
$(CHECKED)/CMakeCache.txt:
	CXX=clang++ cmake -S . -B $(CHECKED) -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE=ON

checked: test-deps $(CHECKED)/CMakeCache.txt
	cmake --build $(CHECKED) -j $(JOBS)

# ThreadSanitizer, for the tests of the code that runs on threads of its own.
$(THREADS)/CMakeCache.txt:
	CXX=clang++ cmake -S . -B $(THREADS) -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE_THREADS=ON

threads: test-deps $(THREADS)/CMakeCache.txt
	cmake --build $(THREADS) -j $(JOBS) --target tst_loadtextfile tst_textlines tst_readerrors tst_listfaults

# The plain suite (unit, window, end-to-end, package), then the checked one with short fuzz runs,
# then the threaded code under ThreadSanitizer.
test: test-deps build checked threads
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(CHECKED) && ctest --output-on-failure -j $(JOBS)
	cd $(THREADS) && ctest --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS (default 600) each.
fuzz: checked
	scripts/fuzz.sh $(CHECKED) $(FUZZ_SECONDS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# zorvelle_<version>-1_<arch>.deb in $(BUILD)/
package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	$(BUILD)/bench/bench_filelist
	$(BUILD)/bench/bench_textview
	$(BUILD)/bench/bench_linelayout
	$(BUILD)/bench/bench_filewatch
	$(BUILD)/bench/bench_textedit
	$(BUILD)/bench/bench_messages

screenshots: test-deps build
	scripts/screenshots.sh $(BUILD)/src/zorv $(BUILD)/tests/xwatch docs

clean:
	rm -rf $(BUILD) $(CHECKED) $(THREADS)
