# Quick start: `make run` builds and starts the program, `make test` runs the whole suite.
BUILD ?= build
CHECKED ?= build-sanitize
THREADS ?= build-threads
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)
# Ninja when it is installed (scripts/deps.sh installs it): it starts the next job the moment one
# ends and checks what is out of date faster than make. Only a new build folder takes it.
GENERATOR ?= $(if $(shell command -v ninja 2>/dev/null),Ninja,Unix Makefiles)
PREFIX ?= /usr/local
# What `make install` wrote, for `make uninstall`.
MANIFEST ?= $(BUILD)/installed-files.txt

.PHONY: run program test build checked threads deps test-deps install uninstall package bench screenshots fuzz clean

deps:
	@scripts/deps.sh build

test-deps:
	@scripts/deps.sh test

# clang: it builds this code in well under half the processor time of g++ (its precompiled
# headers load as they are used, where g++ reads all of them for every file), and the checked
# builds use it too. COMPILER=g++ for a build with GCC; only a new build folder takes it.
COMPILER ?= clang++
$(BUILD)/CMakeCache.txt:
	CXX=$(COMPILER) cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo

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
	CXX=clang++ cmake -S . -B $(CHECKED) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE=ON

checked: test-deps $(CHECKED)/CMakeCache.txt
	cmake --build $(CHECKED) -j $(JOBS)

# ThreadSanitizer, for the tests of the code that runs on threads of its own.
$(THREADS)/CMakeCache.txt:
	CXX=clang++ cmake -S . -B $(THREADS) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Debug -DZORV_SANITIZE_THREADS=ON

threads: test-deps $(THREADS)/CMakeCache.txt
	cmake --build $(THREADS) -j $(JOBS) --target thread_tests

# Tests of the plain suite run at once: most of their time is spent waiting for X servers,
# windows and slow volumes, not on a processor.
SUITE_JOBS ?= $(shell echo $$(( $(JOBS) * 3 )))

# The plain suite (unit, window, end-to-end, package), the checked one with short fuzz runs and
# the threaded code under ThreadSanitizer; the checked and thread builds are made while the plain
# suite runs (scripts/suites.sh says how).
test: test-deps build
	@MAKE="$(MAKE)" scripts/suites.sh $(BUILD) $(CHECKED) $(THREADS) $(JOBS) $(SUITE_JOBS)

# Every fuzz target for FUZZ_SECONDS (default 600) each.
fuzz: checked
	scripts/fuzz.sh $(CHECKED) $(FUZZ_SECONDS)

# Installing and packaging need the program and its data files only, not the tests. The list of
# what was installed is kept apart from cmake's own manifest, which `make package` rewrites.
install: program
	cmake --install $(BUILD) --prefix $(PREFIX)
	cp $(BUILD)/install_manifest.txt $(MANIFEST)

# Removes the files that the last `make install` wrote, then the program's own folders when they
# are left empty; shared folders (applications, icons, man pages) stay.
uninstall:
	@test -f $(MANIFEST) || { echo "zorv: nothing installed from $(BUILD) ($(MANIFEST) is missing)"; exit 1; }
	@while IFS= read -r f || [ -n "$$f" ]; do rm -fv -- "$$f"; done < $(MANIFEST)
	@sed -n 's|^\(.*/share/zorv\)/.*|\1/translations\n\1/about\n\1|p; s|^\(.*/share/doc/zorvelle\)/.*|\1|p' \
	    $(MANIFEST) | sort -ur | while IFS= read -r d; do \
	    [ ! -d "$$d" ] || rmdir --ignore-fail-on-non-empty -- "$$d"; done
	@rm -f $(MANIFEST)

# zorvelle_<version>-1_<arch>.deb in $(BUILD)/
package: program
	cd $(BUILD) && cpack -G DEB

bench: build
	$(BUILD)/bench/bench_filelist
	$(BUILD)/bench/bench_textview
	$(BUILD)/bench/bench_linelayout
	$(BUILD)/bench/bench_filewatch
	$(BUILD)/bench/bench_filewatch --trickle
	$(BUILD)/bench/bench_textedit
	$(BUILD)/bench/bench_clipboard
	$(BUILD)/bench/bench_messages
	$(BUILD)/bench/bench_find
	$(BUILD)/bench/bench_pathfield

screenshots: test-deps build
	scripts/screenshots.sh $(BUILD)/src/zorv $(BUILD)/tests/xwatch docs

clean:
	rm -rf $(BUILD) $(CHECKED) $(THREADS)
