# The two set-up commands of the README: `make run` and `make test`. Each installs the Debian
# packages that are missing first, so they work on a fresh machine.
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-sanitize bench format clean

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

test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize --parallel $(JOBS)
	ctest --preset sanitize

bench: build
	./build/bench/verolune-bench-engine

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-sanitize
