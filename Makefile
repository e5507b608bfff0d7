# Front door for building, running and testing Pesolab.
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, run every test headless
#   make bench  build and run the benchmarks
#   make screenshots  pictures of the three windows into $(BUILD_DIR)/screenshots
#   make sanitize  every test again, built with AddressSanitizer and UBSan
#   make fuzz      every fuzz target for FUZZ_SECONDS each, built by clang
#   make portable-check  the core's tests on the portable 128-bit arithmetic path

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# Our own builds fail on any warning; a packager's cmake build does not.
WERROR_FLAG = -DPESOLAB_WERROR=ON
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
PORTABLE_DIR ?= build-portable

# Any report ends the test that made it; the suppressions cover leaks inside
# third-party libraries only (tests/sanitizer/lsan.supp), never our code.
SANITIZER_ENV = \
	ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0

.PHONY: all deps configure build run test bench sanitize fuzz screenshots clean portable-check

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WERROR_FLAG) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/ui/pesolab ]; then $(BUILD_DIR)/ui/pesolab; \
	else echo "Nothing to run yet: the desktop program is not built."; fi

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	scripts/run-benchmarks $(BUILD_DIR)

sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPESOLAB_SANITIZE=ON -DPESOLAB_BUILD_BENCH=OFF $(WERROR_FLAG) $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(JOBS)

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DPESOLAB_BUILD_FUZZ=ON -DPESOLAB_BUILD_UI=OFF \
		-DPESOLAB_BUILD_TESTS=OFF -DPESOLAB_BUILD_BENCH=OFF $(WERROR_FLAG)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/ui/pesolab-screenshots $(BUILD_DIR)/screenshots

# The arithmetic on plain 64-bit halves instead of the compiler's 128-bit
# integer, the core compiled as strict standard C++ (no GNU extensions), and
# the core's tests on it, the comparison with the x87 included.
portable-check: deps
	cmake -S . -B $(PORTABLE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPESOLAB_PORTABLE_MATH=ON -DPESOLAB_BUILD_UI=OFF -DPESOLAB_BUILD_BENCH=OFF \
		-DCMAKE_CXX_FLAGS=-pedantic-errors
	cmake --build $(PORTABLE_DIR) -j $(JOBS)
	cd $(PORTABLE_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) build-check $(PORTABLE_DIR)
