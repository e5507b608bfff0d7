# SPDX-License-Identifier: GPL-3.0-or-later
# Front door for building, running and testing Pesolab.
#   make run    install what is missing to build and run, build, start the program
#   make test   install what is missing, build, run every test headless
#   make bench  build and run the benchmarks
#   make screenshots  pictures of the windows, at scale 1 and 2, into $(BUILD_DIR)/screenshots
#   make sanitize  every test again, built with AddressSanitizer and UBSan
#   make fuzz      every fuzz target for FUZZ_SECONDS each, built by clang
#   make install   the programs, menu entry, icons, man pages into $(DESTDIR)$(PREFIX)
#   make uninstall removes what make install put there (its list of files)
#   make package   the Debian package $(PACKAGE_DIR)/pesolab_<version>-<revision>_<arch>.deb, checked by lintian
#   make dist      the source tarball $(DIST_DIR)/pesolab-<version>.tar.gz of the commit checked out
#   make lint      the licence line on every source (scripts/check-spdx), clang-tidy (.clang-tidy)
#                  over every own source, then make format-check; any finding fails
#   make format-check  every own C++ file as clang-format (.clang-format) writes it
#   make web       the web edition, static files in $(WEB_DIR)
#   make web-serve serve it on http://127.0.0.1:$(WEB_PORT)/ for a look
#   make web-test  the WebAssembly core against the native one, and the page in headless Chromium
#   make web-bench the page's compressed transfer size and start-up, next to its floor (a static main window) and a bare page
#   make portable-check  the core's tests on the portable 128-bit arithmetic path
#   make cross-check     the core's tests built for aarch64, s390x, i686 and Windows, run there
#   make windows         pesolab.exe and pesolab-cli.exe for Windows into $(WINDOWS_DIR)
#   make windows-package the Windows installer and portable zip into $(WINDOWS_DIR)/package
#   make windows-check   the Windows program, its installer and zip tested under wine
#   make windows-startup its start-up alone, next to a bare window (windows-check prints it too)

BUILD_DIR ?= build
# The product version, from the one place it is kept.
VERSION := $(shell sed -n 's/^project(Pesolab VERSION \([^ )]*\).*/\1/p' CMakeLists.txt)
DIST_DIR ?= build-dist
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# Our own builds fail on any warning; a packager's cmake build does not.
WERROR_FLAG = -DPESOLAB_WERROR=ON
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 30
LINT_DIR ?= build-lint
PREFIX ?= /usr/local
PACKAGE_DIR ?= build-package
DESTDIR ?=
# Every own C++ source that a native build compiles (web/wasm/ is emscripten's
# alone, tests/windows/ the mingw build's, as win32/); headers are checked
# through them (.clang-tidy).
LINT_SOURCES = $(shell git ls-files '*.cpp' | grep -E '^(text|numbers|calc|formula|frontend|cli|qt|tests|bench|fuzz|web/core)/' \
	| grep -v '^tests/windows/')
# win32/ and the Windows driver, through the cross build's compile commands:
# clang-tidy as the mingw-w64 target, with that compiler's C++ library and
# Windows headers (not its own compiler headers: clang brings its own).
LINT_WINDOWS_DIR ?= build-lint-windows
LINT_WINDOWS_SOURCES = $(shell git ls-files '*.cpp' | grep -E '^(win32|tests/windows)/')
MINGW_CXX = x86_64-w64-mingw32-g++-posix
MINGW_INCLUDES = $(shell $(MINGW_CXX) -E -x c++ -v /dev/null 2>&1 -o /dev/null \
	| sed -n '/^\#include <...>/,/^End/s/^ //p' | grep -v -E '/include(-fixed)?$$' | xargs -r realpath) \
	/usr/x86_64-w64-mingw32/include
PORTABLE_DIR ?= build-portable
CROSS_DIR ?= build-cross
WINDOWS_DIR ?= build-windows

# Any report ends the test that made it; the suppressions cover leaks inside
# third-party libraries only (tests/sanitizer/lsan.supp), never our code.
SANITIZER_ENV = \
	ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp:print_suppressions=0

.PHONY: all deps configure build run test bench sanitize fuzz lint format-check install uninstall package dist screenshots clean portable-check cross-check

all: build

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DPESOLAB_BUILD_TESTS=ON -DPESOLAB_BUILD_BENCH=ON $(WERROR_FLAG) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the "run" packages and only the programs: no test toolchain. The same
# build folder as make test, whose next run turns the tests back on. Where
# there is no display the program says so itself (exit code 1).
run:
	@scripts/install-deps run
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DPESOLAB_BUILD_TESTS=OFF -DPESOLAB_BUILD_BENCH=OFF $(WERROR_FLAG) $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pesolab pesolab-cli
	@$(BUILD_DIR)/qt/pesolab

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	scripts/run-benchmarks $(BUILD_DIR)

# With clang: its sanitizers are the reference ones, and it builds the
# instrumented tests in half the time g++ takes.
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DPESOLAB_SANITIZE=ON -DPESOLAB_BUILD_BENCH=OFF \
		$(WERROR_FLAG) $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen \
		ctest --output-on-failure -j $(JOBS)

fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DPESOLAB_BUILD_FUZZ=ON -DPESOLAB_BUILD_UI=OFF \
		-DPESOLAB_BUILD_TESTS=OFF -DPESOLAB_BUILD_BENCH=OFF $(WERROR_FLAG)
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# Installs what `make` built. When something is left to build, it is built as
# the owner of this folder, also under sudo, so that no file in the build
# folder becomes root's; scripts/install keeps the lists of the files and
# folders it made for make uninstall (the tests install into a temporary
# folder and write cmake's own list over).
install:
	@if [ "$$(id -u)" = 0 ] && [ "$$(stat -c %u .)" != 0 ]; then \
		runuser -u "$$(stat -c %U .)" -- $(MAKE) --no-print-directory build JOBS=$(JOBS) BUILD_DIR=$(BUILD_DIR); \
	else \
		$(MAKE) --no-print-directory build JOBS=$(JOBS) BUILD_DIR=$(BUILD_DIR); \
	fi
	DESTDIR=$(DESTDIR) scripts/install $(BUILD_DIR) $(PREFIX)

uninstall:
	DESTDIR=$(DESTDIR) scripts/uninstall $(BUILD_DIR)/installed-files.txt

# git archive of HEAD: what is committed, nothing of the build folders.
dist:
	@mkdir -p $(DIST_DIR)
	git archive --format=tar.gz --prefix=pesolab-$(VERSION)/ \
		-o $(DIST_DIR)/pesolab-$(VERSION).tar.gz HEAD
	@echo "make dist: $(DIST_DIR)/pesolab-$(VERSION).tar.gz of $$(git rev-parse --short HEAD)"

# Built as Debian builds its packages: the distribution's flags as
# dpkg-buildflags gives them (hardening, full RELRO with bindnow, -g for the
# stripped copies, -O0 under DEB_BUILD_OPTIONS=noopt) and none of a build
# type's own after them (CMAKE_BUILD_TYPE=None, as Debian's cmake builds);
# without tests or benchmarks; lintian errors and warnings fail, and so does
# any hardening tag. Reproducible: every time stamp in it is
# SOURCE_DATE_EPOCH, by default the commit's time (in the source tarball, which
# has no git, its files' time, which git archive sets to the commit's), and
# dpkg-buildflags maps the source folder out of what is compiled.
PACKAGE_BUILD_OPTIONS = DEB_BUILD_MAINT_OPTIONS=hardening=+all
SOURCE_DATE_EPOCH ?= $(shell git log -1 --format=%ct 2>/dev/null || stat -c %Y NEWS.md)
package package-configure: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
package: package-configure
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	rm -f $(PACKAGE_DIR)/pesolab_*.deb
	cd $(PACKAGE_DIR) && cpack -G DEB
	lintian --fail-on error,warning $(PACKAGE_DIR)/pesolab_*.deb
	@if lintian --display-info --tags hardening-no-bindnow,hardening-no-relro,hardening-no-pie,hardening-no-fortify-functions \
		$(PACKAGE_DIR)/pesolab_*.deb | grep .; then echo "make package: hardening missing"; exit 1; fi
	@echo "make package: $$(cd $(PACKAGE_DIR) && sha256sum pesolab_*.deb) (SOURCE_DATE_EPOCH=$$SOURCE_DATE_EPOCH)"

.PHONY: package-configure
# (The flags given each time: a build folder configured before keeps none of
# an earlier DEB_BUILD_OPTIONS.)
package-configure:
	@scripts/install-deps run package
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=None -DPESOLAB_DEBIAN_PACKAGE=ON \
		-DCMAKE_CXX_FLAGS="$$($(PACKAGE_BUILD_OPTIONS) dpkg-buildflags --get CXXFLAGS) $$($(PACKAGE_BUILD_OPTIONS) dpkg-buildflags --get CPPFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$($(PACKAGE_BUILD_OPTIONS) dpkg-buildflags --get LDFLAGS)" \
		-DPESOLAB_BUILD_TESTS=OFF -DPESOLAB_BUILD_BENCH=OFF $(CMAKE_FLAGS)

# Configured with every part on (the fuzz targets too), nothing compiled but
# Qt's generated sources, which the tests include.
lint:
	@scripts/check-spdx
	@scripts/install-deps test lint
	cmake -S . -B $(LINT_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DPESOLAB_BUILD_FUZZ=ON \
		-DCMAKE_GLOBAL_AUTOGEN_TARGET=ON >/dev/null
	cmake --build $(LINT_DIR) --target autogen >/dev/null
	@printf '%s\n' $(LINT_SOURCES) | xargs -P $(JOBS) -n 4 clang-tidy -p $(LINT_DIR) --quiet \
		2>$(LINT_DIR)/stderr.log || { grep -v 'warnings\? generated\.$$' $(LINT_DIR)/stderr.log; \
		echo "make lint: clang-tidy found the problems above"; exit 1; }
	@echo "make lint: clang-tidy clean over $(words $(LINT_SOURCES)) sources"
	cmake -S . -B $(LINT_WINDOWS_DIR) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
		-DPESOLAB_BUILD_UI=OFF -DPESOLAB_BUILD_WIN32=ON -DPESOLAB_BUILD_TESTS=OFF \
		-DPESOLAB_BUILD_BENCH=OFF >/dev/null
	@printf '%s\n' $(LINT_WINDOWS_SOURCES) | xargs -P $(JOBS) -n 4 clang-tidy -p $(LINT_WINDOWS_DIR) --quiet \
		--extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-Wno-unknown-warning-option \
		--extra-arg=-nostdinc++ $(addprefix --extra-arg=-isystem,$(MINGW_INCLUDES)) \
		2>$(LINT_WINDOWS_DIR)/stderr.log || { grep -v 'warnings\? generated\.$$' $(LINT_WINDOWS_DIR)/stderr.log; \
		echo "make lint: clang-tidy found the problems above"; exit 1; }
	@echo "make lint: clang-tidy clean over $(words $(LINT_WINDOWS_SOURCES)) Windows sources"
	@$(MAKE) --no-print-directory format-check

# Every own C++ file, web/wasm/ included; the files that differ are named.
FORMAT_SOURCES = $(shell git ls-files '*.cpp' '*.h')
format-check:
	@scripts/install-deps lint
	@findings=$$(clang-format --dry-run --Werror $(FORMAT_SOURCES) 2>&1) || { \
		printf '%s\n' "$$findings" | grep -o '^[^: ]*:[0-9]*:[0-9]*: error' | cut -d: -f1 | sort -u; \
		echo "make format-check: clang-format -i the files above"; exit 1; }
	@echo "make format-check: $(words $(FORMAT_SOURCES)) files as clang-format writes them"

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/qt/pesolab-screenshots $(BUILD_DIR)/screenshots
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 $(BUILD_DIR)/qt/pesolab-screenshots $(BUILD_DIR)/screenshots

# The web edition: emscripten's tools find their node modules (acorn) here.
WASM_DIR ?= build-wasm
WASM_THREADS_DIR ?= build-wasm-threads
WEB_DIR ?= $(BUILD_DIR)/web
WEB_PORT ?= 8014
WEB_SCRIPTS ?= 3000
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: web web-serve web-test web-bench web-cli-threads

web:
	@scripts/install-deps web
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WASM_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DPESOLAB_BUILD_UI=OFF -DPESOLAB_BUILD_TESTS=OFF -DPESOLAB_BUILD_BENCH=OFF \
		$(WERROR_FLAG) -DPESOLAB_WEB_SITE_DIR=$(abspath $(WEB_DIR))
	$(EMSCRIPTEN_ENV) cmake --build $(WASM_DIR) -j $(JOBS)

web-serve: web
	@echo "Pesolab on http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops)"
	python3 -m http.server --bind 127.0.0.1 --directory $(WEB_DIR) $(WEB_PORT)

# pesolab-cli with emscripten's threads, for the batch commands' workers.
web-cli-threads:
	@scripts/install-deps web
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WASM_THREADS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DPESOLAB_BUILD_UI=OFF -DPESOLAB_BUILD_TESTS=OFF -DPESOLAB_BUILD_BENCH=OFF \
		$(WERROR_FLAG) -DPESOLAB_WASM_THREADS=ON -DCMAKE_CXX_FLAGS=-pthread
	$(EMSCRIPTEN_ENV) cmake --build $(WASM_THREADS_DIR) -j $(JOBS) --target pesolab-cli

web-test: web web-cli-threads build
	web/tests/compare_wasm_cli.py $(BUILD_DIR)/cli/pesolab-cli $(WASM_DIR)/cli/pesolab-cli.js \
		tests/cli/cases --threaded $(WASM_THREADS_DIR)/cli/pesolab-cli.js \
		--scripts $(WEB_SCRIPTS) --jobs $(JOBS) --locale pt_BR.UTF-8
	/usr/bin/python3 web/tests/page_test.py $(WEB_DIR) $(BUILD_DIR)/cli/pesolab-cli \
		--screenshots $(BUILD_DIR)/web-screenshots

web-bench: web
	/usr/bin/python3 bench/web_page.py $(WEB_DIR)

# The arithmetic on plain 64-bit halves instead of the compiler's 128-bit
# integer, the core compiled as strict standard C++ (no GNU extensions), and
# the core's tests on it, the comparison with the x87 included.
portable-check: deps
	cmake -S . -B $(PORTABLE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPESOLAB_PORTABLE_MATH=ON -DPESOLAB_BUILD_UI=OFF -DPESOLAB_BUILD_BENCH=OFF \
		-DCMAKE_CXX_FLAGS=-pedantic-errors $(WERROR_FLAG)
	cmake --build $(PORTABLE_DIR) -j $(JOBS)
	cd $(PORTABLE_DIR) && ctest --output-on-failure -j $(JOBS)

# Only this target installs the cross compilers, qemu-user and wine.
cross-check:
	@scripts/install-deps cross
	JOBS=$(JOBS) scripts/cross-check $(CROSS_DIR) $(WINDOWS_DIR)

# The desktop program for Windows (win32/) and the command-line driver,
# cross-compiled with mingw-w64 and linked statically.
.PHONY: windows
windows:
	@scripts/install-deps windows
	cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
		-DCMAKE_BUILD_TYPE=MinSizeRel -DPESOLAB_BUILD_UI=OFF -DPESOLAB_BUILD_WIN32=ON \
		-DPESOLAB_BUILD_TESTS=OFF -DPESOLAB_BUILD_BENCH=OFF $(WERROR_FLAG)
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target pesolab pesolab-cli

# pesolab-VERSION-setup.exe (NSIS) and pesolab-VERSION-windows-x86_64.zip.
.PHONY: windows-package windows-check
windows-package: windows
	scripts/windows-package $(WINDOWS_DIR)

# Under wine in Xvfb: key scripts against the native pesolab-cli, typing,
# pictures at 96 and 192 dpi, the installer; start-up and sizes reported.
windows-check: windows-package configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pesolab-cli
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target pesolab-driver bare-window plain-buttons-window
	python3 tests/windows/windows_check.py --windows-dir $(WINDOWS_DIR) \
		--cli $(BUILD_DIR)/cli/pesolab-cli --jobs $(JOBS)

# Only the start-up part of windows-check, in a minute.
.PHONY: windows-startup
windows-startup: windows
	cmake --build $(WINDOWS_DIR) -j $(JOBS) --target pesolab-driver bare-window plain-buttons-window
	python3 tests/windows/windows_check.py --windows-dir $(WINDOWS_DIR) --startup-only

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(LINT_DIR) $(PACKAGE_DIR) $(DIST_DIR) build-check $(PORTABLE_DIR) $(WASM_DIR) $(WASM_THREADS_DIR) $(CROSS_DIR) $(WINDOWS_DIR)
