# Two commands a newcomer needs: `make run` and `make test`.
# Both install the Debian packages the project needs when they are missing.

DEBIAN_PACKAGES := cmake ninja-build g++ pkg-config nlohmann-json3-dev libgtest-dev libgmock-dev \
	libbenchmark-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev \
	fonts-dejavu-core fontconfig libfontconfig-dev xvfb xauth
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/debug

.PHONY: all deps build build-tests run test bench clean

all: build

deps:
	@missing=$$(for p in $(DEBIAN_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  SUDO=$$( [ "$$(id -u)" = 0 ] || echo sudo ); \
	  $$SUDO apt-get update && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURKLE_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

build-tests: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMURKLE_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)

run: build
	$(RELEASE_DIR)/app/murkle-arena $(ARGS)

test: build-tests
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURKLE_TESTS=OFF -DMURKLE_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS)
	build/bench/bench/frame_bench
	build/bench/bench/paint_bench
	build/bench/bench/format_bench

clean:
	rm -rf build
