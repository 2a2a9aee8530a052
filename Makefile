# The README's commands. Each first installs the Debian packages it needs that are missing
# (tools/install-deps), so they work on a fresh Debian 12 machine.
#   make run     build and start the program
#   make test    the quick tests, after every change
#   make check   everything CI runs
JOBS ?= $(shell nproc)

.PHONY: all build run test check check-build check-tests test-a11y test-sanitize test-m32 test-windows-engine windows test-windows fuzz-build fuzz-timed \
        fuzz lint bench check-art art package test-install check-install web web-serve web-screenshots web-npm test-web bench-web \
        format clean

all: build

build:
	@tools/install-deps run
	cmake --preset default
	cmake --build --preset default --parallel $(JOBS)

run: build
	./build/app/verolune

# The differential test prints how many conversions it compared with the hardware's long double.
# Without that line (the test skipped, left out, or built where long double is another format) the
# engine's arithmetic went unchecked, and the run fails.
differential_ran = grep -h '^Differential:' $(1)/Testing/Temporary/LastTest.log \
	|| { echo 'Differential: no comparison ran in $(1): the engine was not checked against the hardware long double' >&2; exit 1; }

# Engine, window, command-line, help and packaging tests, and each fuzz target over its seed corpus
# once. The build is configured as for `make run`, with the tests' packages added.
test:
	@tools/install-deps test
	cmake --preset default
	cmake --build --preset default --parallel $(JOBS)
	ctest --preset default
	@$(call differential_ran,build)

# Everything: the quick tests in a build with warnings as errors and the benchmarks compiled, with
# the tests that need the fuller tool set; then the sanitizers, the 32-bit engine, fuzzing for a
# while, lint, and the installation of the package on this machine (needs root).
check:
	@tools/install-deps check
	@$(MAKE) --no-print-directory check-tests
	@$(MAKE) --no-print-directory test-a11y
	@$(MAKE) --no-print-directory test-sanitize
	@$(MAKE) --no-print-directory test-m32
	@$(MAKE) --no-print-directory fuzz-timed
	@$(MAKE) --no-print-directory lint
	@$(MAKE) --no-print-directory check-art
	@$(MAKE) --no-print-directory test-web NATIVE_BUILD=build-ci
	@$(MAKE) --no-print-directory test-windows NATIVE_BUILD=build-ci
	@$(MAKE) --no-print-directory test-windows-package
	@$(MAKE) --no-print-directory check-install

check-build:
	cmake --preset ci
	cmake --build --preset ci --parallel $(JOBS)

check-tests: check-build
	ctest --preset ci
	@$(call differential_ran,build-ci)

# The windows as a screen reader meets them, through AT-SPI on a private X server and session bus:
# the tests of label a11y in the ci build, which the presets leave out.
test-a11y: check-build
	@tools/install-deps check
	ctest --test-dir build-ci -L a11y --no-tests=error --output-on-failure

test-sanitize:
	@tools/install-deps check
	cmake --preset sanitize
	cmake --build --preset sanitize --parallel $(JOBS)
	ctest --preset sanitize

# The engine's tests built for 32-bit x86, where the arithmetic runs on the x87. A kernel that
# cannot start 32-bit programs leaves them to QEMU's user-mode emulator, the preset's default.
test-m32:
	@tools/install-deps check
	mkdir -p build-m32
	echo 'int main() {}' | g++ -m32 -x c++ - -o build-m32/native-probe
	cmake --preset engine-m32 $$(build-m32/native-probe 2>/dev/null && echo -DCMAKE_CROSSCOMPILING_EMULATOR=)
	cmake --build --preset engine-m32 --parallel $(JOBS)
	ctest --preset engine-m32

# The engine's tests as 32-bit Windows programs (MinGW-w64, linked statically), run under Wine in a
# prefix of the build's own. A kernel that runs no 32-bit code at all (no 32-bit Linux program, so
# no 32-bit Wine either) still builds them, then runs the same tests as 64-bit Windows programs
# under wine64, where long double is the x87's 80-bit format too. Not yet part of `make check`.
windows_tests = cmake --preset $(1) && cmake --build --preset $(1) --parallel $(JOBS) && ctest --preset $(1) \
	&& { $(call differential_ran,build-$(1)); }
test-windows-engine:
	@tools/install-deps windows
	cmake --preset windows-engine
	cmake --build --preset windows-engine --parallel $(JOBS)
	@if /usr/lib/wine/wine --version >/dev/null 2>&1; then \
	    $(call windows_tests,windows-engine); \
	else \
	    echo 'This kernel runs no 32-bit program: the tests run as 64-bit Windows programs' >&2; \
	    $(call windows_tests,windows-engine-x64); \
	fi

# The Windows edition (win32/), cross-compiled with MinGW-w64 into one static program each, with
# Verolune.chm beside it: build-windows/Verolune.exe for 64-bit Windows, with the engine's tests, the
# window's driver and the benchmark's programs built beside it, and build-windows-x86/Verolune.exe
# for 32-bit Windows.
windows:
	@tools/install-deps windows
	cmake --preset windows
	cmake --build --preset windows --parallel $(JOBS)
	cmake --preset windows-x86
	cmake --build --preset windows-x86 --parallel $(JOBS)

# The libFuzzer targets, built with clang in build-fuzz/.
fuzz-build:
	@tools/install-deps check
	cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz --parallel $(JOBS)

# Each target fuzzes for 30 seconds from its seeds, as a test.
fuzz-timed: fuzz-build
	ctest --test-dir build-fuzz --output-on-failure --parallel 2

# Fuzzes each target for FUZZ_SECONDS, one after the other. New inputs go to
# build-fuzz/corpus/<target>/, failing ones to build-fuzz/artifacts/<target>/.
FUZZ_SECONDS ?= 600
fuzz: fuzz-build
	for target in $$(sed -n 's/^verolune_fuzz_target(\([a-z_]*\).*/\1/p' fuzz/targets.cmake); do \
	    build-fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	        -artifact_prefix=build-fuzz/artifacts/$$target/ build-fuzz/corpus/$$target fuzz/corpus/$$target \
	        || exit 1; \
	done

# clang-tidy with the committed .clang-tidy over the project's own sources, in the ci build's
# compilation database.
lint: check-build
	tools/lint build-ci

# The artwork program (tools/art), built on its own in build-art/ since it needs Qt SVG: renders
# every picture into a scratch folder and checks them against the committed ones.
check-art:
	@tools/install-deps check
	cmake -S tools/art -B build-art
	cmake --build build-art --parallel $(JOBS)
	ctest --test-dir build-art -L art --output-on-failure

# Repaints the pictures named in ART (all when empty) into art/ and app/icons.
ART ?=
art:
	@tools/install-deps check
	cmake -S tools/art -B build-art
	cmake --build build-art --parallel $(JOBS)
	build-art/verolune-art $(ART)

# The benchmarks in a build of their own, build-bench/, configured as build/ with the benchmarks
# added, so that build/ goes on building only what `make test` and `make run` need. Only the
# benchmarks and what they run are built there.
bench:
	@tools/install-deps check
	cmake --preset default -B build-bench -DVEROLUNE_BENCHMARKS=ON
	cmake --build build-bench --parallel $(JOBS) --target verolune-bench-engine verolune-bench-startup verolune-bench-party
	./build-bench/bench/verolune-bench-engine

# The Debian package, in build/: verolune_<version>_<arch>.deb.
package: build
	cmake --build --preset default --target package

# Installs the package on this machine, runs both programs, removes it and looks for leftovers.
# It needs root (or sudo) and changes the system, so it is not part of `make test`.
test-install: package
	tests/packaging/install-and-remove build/verolune_*.deb

# The same with the package of `make check`'s build.
check-install: check-build
	cmake --build --preset ci --target package
	tests/packaging/install-and-remove build-ci/verolune_*.deb

# The web edition: the engine and the form model in WebAssembly (em++), and the page, as static
# files in build-web/site/ that any web server can host.
WEB_PORT ?= 8000
web:
	@tools/install-deps web
	NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release
	NODE_PATH=/usr/share/nodejs cmake --build build-web --parallel $(JOBS)

# Served as a host should: the compressed copies, a year's cache for the files named after their
# contents, revalidation for the others (web/server/).
web-serve: web
	node web/server/serve.mjs build-web/site $(WEB_PORT)

# The screenshots the manifest offers to a browser's install dialog, retaken from the built site
# (commit them when the page's look changes).
web-screenshots: web web-npm
	node tests/web/manifest_screenshots.mjs web/page/screenshots

# The browser driver and Lighthouse for the tests and the benchmark, at the versions of the lockfile.
web-npm:
	npm ci --prefix tests/web --no-audit --no-fund

# The engine in WebAssembly against the native one (in NATIVE_BUILD), then the page in headless
# Chromium: the tests of label web in the native build, one at a time. Building its converter first
# also registers a *.test.mjs file added since it was configured. A native build not yet
# configured is configured by its preset: build/ by default's, build-NAME/ by NAME's.
NATIVE_BUILD ?= build
native_preset = $(if $(filter build,$(NATIVE_BUILD)),default,$(patsubst build-%,%,$(NATIVE_BUILD)))
test-web: web web-npm
	@tools/install-deps test
	@[ -f $(NATIVE_BUILD)/CTestTestfile.cmake ] || cmake --preset $(native_preset)
	cmake --build $(NATIVE_BUILD) --target verolune-convert --parallel $(JOBS)
	ctest --test-dir $(NATIVE_BUILD) -L web --no-tests=error --output-on-failure

bench-web: web web-npm
	node bench/web/page_bench.mjs

# The Windows program under wine64 on a private X server: start to first paint and peak working set
# next to two baselines built as it is (bench/windows): a window with the common controls 6 and a
# line of text, which the ratios are taken against, and an empty one. Medians of BENCH_ROUNDS
# rounds. Takes the 64-bit build of `make windows`.
.PHONY: bench-windows
BENCH_ROUNDS ?= 15
bench_windows_dir = build-windows/bench/windows
bench-windows: windows
	bench/windows/run-under-wine build-windows/wine-bench $(bench_windows_dir)/verolune-bench-windows-start.exe \
	    $(bench_windows_dir)/verolune-text-window.exe $(bench_windows_dir)/verolune-empty-window.exe \
	    build-windows/Verolune.exe --rounds $(BENCH_ROUNDS)

# The Windows edition tested: the engine's tests as 64-bit Windows programs under wine64 (the
# differential against the x87's long double included), both programs checked as files (the 32-bit
# one only so: this machine may run no 32-bit code), then the main window driven under wine64 on a
# private X server with openbox, as a user drives it (tests/win32/), each conversion's result
# compared with the native converter's (from NATIVE_BUILD), and read from the screen in a contrast
# theme, every text against its ground. windows-screenshots takes pictures of
# the main window, the notice and the about window at 100 % and 200 % into build-windows/screenshots/.
.PHONY: test-windows windows-screenshots
window_tests = tests/win32/run-window-tests --exe build-windows/Verolune.exe \
	--driver build-windows/tests/win32/verolune-window-driver.exe --work build-windows/$(1)
test-windows: windows
	ctest --preset windows
	@$(call differential_ran,build-windows)
	ctest --preset windows-x86
	@tools/install-deps test
	@[ -f $(NATIVE_BUILD)/CTestTestfile.cmake ] || cmake --preset $(native_preset)
	cmake --build $(NATIVE_BUILD) --target verolune-convert --parallel $(JOBS)
	$(call window_tests,window-tests) --convert $(NATIVE_BUILD)/cli/verolune-convert
	$(call window_tests,contrast-tests) --contrast

windows-screenshots: windows
	$(call window_tests,screenshots) --screenshots

# The Windows downloads, into build-windows/: the 64-bit installer (NSIS, per user, in Brazilian
# Portuguese) and the portable zips for 64-bit and 32-bit Windows (tools/windows-package).
.PHONY: windows-package test-windows-package
windows-package: windows
	tools/windows-package build-windows build-windows-x86

# The downloads under wine64 in a fresh prefix: install, run, install again, uninstall; the zips.
test-windows-package: windows-package
	tests/win32/run-installer-tests --version $$(head -n 1 VERSION) --packages build-windows \
	    --driver build-windows/tests/win32/verolune-window-driver.exe --work build-windows/installer-tests

# Every download of the commit checked out, from scratch, into dist/ with SHA256SUMS (tools/release):
# the Debian package, the Windows installer and portable zips, the web edition's site and the
# source. It refuses a tree with uncommitted changes. check-reproducible builds it twice, as two
# different builders would, and requires the same bytes (tests/release/check-reproducible).
.PHONY: release check-reproducible
release:
	@tools/install-deps release
	tools/release

check-reproducible:
	@tools/install-deps release
	tests/release/check-reproducible

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-ci build-bench build-sanitize build-m32 build-windows-engine build-windows-engine-x64 build-windows \
	    build-windows-x86 build-fuzz build-art \
	    build-web tests/web/node_modules build-release dist
