# The two set-up commands of the README: `make run` and `make test`. Each installs the Debian
# packages that are missing first, so they work on a fresh machine.
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-sanitize test-m32 fuzz-build test-fuzz fuzz bench package format clean \
	web web-serve test-web bench-web web-npm

all: build

deps:
	@tools/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default --parallel $(JOBS)

run: build
	./build/app/verolune

test: build
	ctest --preset default
	@grep -h '^Differential:' build/Testing/Temporary/LastTest.log || echo 'Differential: no comparison ran'
	@$(MAKE) --no-print-directory test-m32
	@$(MAKE) --no-print-directory test-fuzz

test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize --parallel $(JOBS)
	ctest --preset sanitize

# The engine's tests built for 32-bit x86, where the arithmetic runs on the x87. A kernel that
# cannot start 32-bit programs leaves them to QEMU's user-mode emulator, the preset's default.
test-m32: deps
	mkdir -p build-m32
	echo 'int main() {}' | g++ -m32 -x c++ - -o build-m32/native-probe
	cmake --preset engine-m32 $$(build-m32/native-probe 2>/dev/null && echo -DCMAKE_CROSSCOMPILING_EMULATOR=)
	cmake --build --preset engine-m32 --parallel $(JOBS)
	ctest --preset engine-m32

# The libFuzzer targets, built with clang in build-fuzz/. As tests, each fuzzes for 30 seconds.
fuzz-build: deps
	cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz --parallel $(JOBS)

test-fuzz: fuzz-build
	ctest --test-dir build-fuzz --output-on-failure --parallel 2

# Fuzzes each target for FUZZ_SECONDS, one after the other. New inputs go to
# build-fuzz/corpus/<target>/, failing ones to build-fuzz/artifacts/<target>/.
FUZZ_SECONDS ?= 600
fuzz: fuzz-build
	for target in fuzz_integer_text fuzz_convert_command; do \
	    build-fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	        -artifact_prefix=build-fuzz/artifacts/$$target/ build-fuzz/corpus/$$target fuzz/corpus/$$target \
	        || exit 1; \
	done

bench: build
	./build/bench/verolune-bench-engine

# The Debian package, in build/: verolune_<version>_<arch>.deb.
package: build
	cmake --build --preset default --target package

# The web edition: the engine in WebAssembly and the static page, in build-web/site/. Debian's em++
# runs its JavaScript optimiser with Debian's node modules.
WEB_PORT ?= 8000
web: deps
	NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release
	NODE_PATH=/usr/share/nodejs cmake --build build-web --parallel $(JOBS)

web-serve: web
	@echo "Verolune na web: http://localhost:$(WEB_PORT)/"
	python3 -m http.server --bind 127.0.0.1 --directory build-web/site $(WEB_PORT)

# The browser driver for the tests and the benchmark, at the versions of the lockfile.
web-npm:
	npm ci --prefix tests/web --no-audit --no-fund

# The engine in WebAssembly against the native one, then the page in headless Chromium.
test-web: web build web-npm
	node --test --test-concurrency=1 tests/web/engine_differential.test.mjs tests/web/page.test.mjs

bench-web: web web-npm
	node bench/web/page_bench.mjs

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-sanitize build-m32 build-fuzz build-web tests/web/node_modules
