# The README's commands. Each first installs the Debian packages it needs that are missing
# (tools/install-deps), so they work on a fresh Debian 12 machine.
#   make run     build and start the program
#   make test    the quick tests, after every change
#   make check   everything CI runs (docs/checks.md)
# Every other target is one step of those, or an edition, download or benchmark of its own.
JOBS ?= $(shell nproc)
# One recipe at a time: each build runs JOBS jobs itself, and check's steps keep their order.
.NOTPARALLEL:

.PHONY: all build run test check check-deps check-build check-tests test-a11y test-sanitize test-m32 \
        fuzz-build fuzz-timed fuzz lint art-build check-art art bench package test-install check-install \
        web web-serve web-screenshots web-npm native-convert test-web bench-web \
        windows test-windows-engine test-windows windows-screenshots windows-package test-windows-package \
        bench-windows release check-reproducible format translations clean

all: build

# The native build, build/: the program, its tests and the command line. `make test` installs the
# tests' packages first; the rest, those for building and running.
DEPS = run
build:
	@tools/install-deps $(DEPS)
	cmake --preset default
	cmake --build --preset default --parallel $(JOBS)

run: build
	./build/app/verolune

# Engine, window, command-line, help and packaging tests, and each fuzz target over its seed corpus
# once. Among them the differential, which fails unless it compared the engine with the hardware's
# long double (tests/engine/CMakeLists.txt).
test: DEPS = test
test: build
	ctest --preset default

# Everything, in build-ci/ with warnings as errors and the benchmarks compiled, then each build of
# its own: sanitizers, 32-bit, fuzzing, lint, the artwork, the web and Windows editions, and the
# installation of the package on this machine (needs root). docs/checks.md says what each step is.
# The steps are one make's prerequisites, in this order, so each build is configured and made once;
# the native converter the web and Windows editions are compared with is build-ci/'s.
check: NATIVE_BUILD = build-ci
check: check-deps check-tests test-a11y test-sanitize test-m32 fuzz-timed lint check-art \
       test-web test-windows check-install

check-deps:
	@tools/install-deps check

check-build:
	cmake --preset ci
	cmake --build --preset ci --parallel $(JOBS)

check-tests: check-build
	ctest --preset ci

# The windows as a screen reader meets them (AT-SPI on a private X server and session bus).
test-a11y: check-build
	@tools/install-deps check
	ctest --test-dir build-ci -L a11y --no-tests=error --output-on-failure

test-sanitize:
	@tools/install-deps check
	cmake --preset sanitize
	cmake --build --preset sanitize --parallel $(JOBS)
	ctest --preset sanitize

# The engine's tests as 32-bit x86, where arithmetic runs on the x87; under QEMU's user-mode
# emulator (the preset's default) where the kernel starts no 32-bit program.
test-m32:
	@tools/install-deps check
	mkdir -p build-m32
	echo 'int main() {}' | g++ -m32 -x c++ - -o build-m32/native-probe
	cmake --preset engine-m32 $$(build-m32/native-probe 2>/dev/null && echo -DCMAKE_CROSSCOMPILING_EMULATOR=)
	cmake --build --preset engine-m32 --parallel $(JOBS)
	ctest --preset engine-m32

# libFuzzer targets built with clang in build-fuzz/. fuzz-timed: each for 30 seconds, all at once.
# fuzz: each for FUZZ_SECONDS in turn, new inputs into build-fuzz/corpus/<target>/, failing ones
# into build-fuzz/artifacts/<target>/.
FUZZ_SECONDS ?= 600
fuzz-build:
	@tools/install-deps check
	cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz --parallel $(JOBS)

fuzz-timed: fuzz-build
	ctest --test-dir build-fuzz --output-on-failure --parallel 3

fuzz: fuzz-build
	for target in $$(sed -n 's/^verolune_fuzz_target(\([a-z_]*\).*/\1/p' fuzz/targets.cmake); do \
	    build-fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	        -artifact_prefix=build-fuzz/artifacts/$$target/ build-fuzz/corpus/$$target fuzz/corpus/$$target \
	        || exit 1; \
	done

# clang-tidy (.clang-tidy) over the project's sources, from the compilation databases of build-lint/
# and, for the Windows face and its tests, build-windows-lint/ (configured, not built: each file
# alone, where the builds join them).
lint: check-deps
	@tools/install-deps windows
	cmake --preset lint >/dev/null
	cmake --preset windows-lint >/dev/null
	tools/lint build-lint build-windows-lint

# The artwork program (tools/art, needs Qt SVG) in build-art/: check-art renders every picture and
# compares it with the committed one; art repaints those named in ART (all when empty).
ART ?=
art-build:
	@tools/install-deps check
	cmake -S tools/art -B build-art
	cmake --build build-art --parallel $(JOBS)

check-art: art-build
	ctest --test-dir build-art -L art --output-on-failure

art: art-build
	build-art/verolune-art $(ART)

# Brings design/translations/*.po up to the texts the code marks with N_, for a translator to finish.
translations:
	tools/update-translations

# The benchmarks in build-bench/, configured as build/ with them added, so that build/ builds only
# what `make test` and `make run` need (docs/benchmarks.md).
bench:
	@tools/install-deps check
	cmake --preset default -B build-bench -DVEROLUNE_BENCHMARKS=ON
	cmake --build build-bench --parallel $(JOBS) --target verolune-bench-engine verolune-bench-startup verolune-bench-party
	./build-bench/bench/verolune-bench-engine

# The Debian package, build/verolune_<version>_<arch>.deb; test-install installs it on this machine,
# runs both programs, removes it and looks for leftovers (needs root); check-install does the same
# with build-ci/'s.
package: build
	cmake --build --preset default --target package

test-install: package
	tests/packaging/install-and-remove build/verolune_*.deb

check-install: check-build
	cmake --build --preset ci --target package
	tests/packaging/install-and-remove build-ci/verolune_*.deb

# The web edition, as static files in build-web/site/ (tools/build-web); docs/web.md.
WEB_PORT ?= 8000
web:
	@tools/install-deps web
	tools/build-web build-web

web-serve: web
	node web/server/serve.mjs build-web/site $(WEB_PORT)

# The browser driver and Lighthouse, at the lockfile's versions.
web-npm:
	npm ci --prefix tests/web --no-audit --no-fund

web-screenshots: web web-npm
	node tests/web/manifest_screenshots.mjs web/page/screenshots

bench-web: web web-npm
	node bench/web/page_bench.mjs

# test-web and test-windows compare with the native converter of NATIVE_BUILD, configured by its
# preset when it is not yet (build/ by default's, build-NAME/ by NAME's). Building it also registers
# a web test added since.
NATIVE_BUILD ?= build
native_preset = $(if $(filter build,$(NATIVE_BUILD)),default,$(patsubst build-%,%,$(NATIVE_BUILD)))
native-convert:
	@tools/install-deps test
	@[ -f $(NATIVE_BUILD)/CTestTestfile.cmake ] || cmake --preset $(native_preset)
	cmake --build $(NATIVE_BUILD) --target verolune-convert --parallel $(JOBS)

# The engine in WebAssembly against the native one, then the page in headless Chromium.
test-web: web web-npm native-convert
	ctest --test-dir $(NATIVE_BUILD) -L web --no-tests=error --output-on-failure --parallel $(JOBS)

# The Windows edition (MinGW-w64, static): build-windows/ for 64-bit Windows with the tests and
# benchmarks, build-windows-x86/ for 32-bit Windows; docs/windows.md.
windows:
	@tools/install-deps windows
	cmake --preset windows
	cmake --build --preset windows --parallel $(JOBS)
	cmake --preset windows-x86
	cmake --build --preset windows-x86 --parallel $(JOBS)

# Wine sessions copy a prefix booted once per Wine version and locale (tests/win32/wine_session.sh).
wine_templates = VEROLUNE_WINE_TEMPLATES=$(CURDIR)/build-windows/wine-templates

# The engine's tests and both programs checked as files, then the main window driven under wine64
# as a user drives it, in Brazilian Portuguese (pt_BR.UTF-8) and in English (en_US.UTF-8), every
# text of every window measured against its box in both languages at 100 % and 200 %, its results
# compared with the native converter's, and read from the screen
# in a contrast theme, every text against its own ground; and what MSAA tells a screen reader of
# each control, held to the design (under Wine, which answers for no control, a list of them);
# and the downloads' tests (test-windows-package). Those seven sessions, each on an X server and in
# a Wine prefix of its own, run side by side: they mostly wait on Wine. Where the kernel runs
# 32-bit code (so tools/install-deps installed 32-bit Wine), the 32-bit engine's tests and window
# under wine32 too; elsewhere the 32-bit edition is checked as a file only.
win32_window_tests = $(wine_templates) tests/win32/run-win32-window-tests --exe build-windows$(2)/Verolune.exe \
	--driver build-windows/tests/win32/verolune-window-driver.exe --work build-windows/$(1) \
	--convert $(NATIVE_BUILD)/cli/verolune-convert
test-windows: windows-package native-convert
	ctest --preset windows
	ctest --preset windows-x86
	tools/side-by-side '$(call win32_window_tests,window-tests)' \
	    '$(call win32_window_tests,window-tests-en) --locale en_US.UTF-8' \
	    '$(call win32_window_tests,fit-tests) --fits' \
	    '$(call win32_window_tests,contrast-tests) --contrast' \
	    '$(call win32_window_tests,reader-tests) --readers' \
	    $(win32_download_tests)
	@if /usr/lib/wine/wine --version >/dev/null 2>&1; then \
	    $(MAKE) --no-print-directory test-windows-engine && $(call win32_window_tests,window-tests-x86,-x86); \
	else echo 'This kernel runs no 32-bit program: the 32-bit Windows edition was checked as a file only' >&2; fi

windows-screenshots: windows native-convert
	$(call win32_window_tests,screenshots) --screenshots
	$(call win32_window_tests,screenshots-en) --screenshots --locale en_US.UTF-8

# The engine's tests as 32-bit Windows programs under 32-bit Wine. A kernel that runs no 32-bit
# code builds them only: make test-windows runs the same tests as 64-bit programs.
test-windows-engine:
	@tools/install-deps windows
	cmake --preset windows-engine
	cmake --build --preset windows-engine --parallel $(JOBS)
	@if /usr/lib/wine/wine --version >/dev/null 2>&1; then ctest --preset windows-engine; \
	else echo 'This kernel runs no 32-bit program: the tests are built, not run.' >&2; fi

# The installer and portable zips (tools/windows-package), then installed, run and removed under
# wine64 in a fresh prefix, side by side with their signing and the signed programs' run (which
# make test-windows runs too).
windows-package: windows
	tools/windows-package build-windows build-windows-x86

win32_download_tests = '$(wine_templates) tests/win32/run-installer-tests --version $$(head -n 1 VERSION) \
	    --packages build-windows --driver build-windows/tests/win32/verolune-window-driver.exe \
	    --work build-windows/installer-tests' \
	'$(wine_templates) tests/win32/run-signing-tests --builds build-windows build-windows-x86 \
	    --driver build-windows/tests/win32/verolune-window-driver.exe --work build-windows/signing-tests'
test-windows-package: windows-package
	tools/side-by-side $(win32_download_tests)

# Start to first paint and peak working set under wine64, beside two baselines (bench/windows): a
# window with the common controls 6 and a line of text, which the ratios are taken against, and an
# empty one.
BENCH_ROUNDS ?= 15
bench_windows_dir = build-windows/bench/windows
bench-windows: windows
	bench/windows/run-under-wine build-windows/wine-bench $(bench_windows_dir)/verolune-bench-windows-start.exe \
	    $(bench_windows_dir)/verolune-text-window.exe $(bench_windows_dir)/verolune-empty-window.exe \
	    build-windows/Verolune.exe --rounds $(BENCH_ROUNDS)

# Every download of the commit, from scratch, into dist/ with SHA256SUMS; refuses uncommitted
# changes. check-reproducible builds it twice as two builders would and requires the same bytes
# (docs/releases.md). SIGN_CERT=cert.pem SIGN_KEY=key.pem (SIGN_TIMESTAMP_URL=... optional) sign the
# Windows programs, the installer and its uninstaller (tools/sign-windows).
release:
	@tools/install-deps release
	SIGN_CERT='$(SIGN_CERT)' SIGN_KEY='$(SIGN_KEY)' SIGN_TIMESTAMP_URL='$(SIGN_TIMESTAMP_URL)' tools/release

check-reproducible:
	@tools/install-deps release
	tests/release/check-reproducible

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-ci build-lint build-windows-lint build-bench build-sanitize build-m32 build-windows-engine build-windows \
	    build-windows-x86 build-fuzz build-art build-web tests/web/node_modules build-release dist
