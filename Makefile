# Two commands a newcomer needs: `make run` and `make test`.
# Both install the Debian packages the project needs when they are missing.

DEBIAN_PACKAGES := cmake ninja-build g++ pkg-config nlohmann-json3-dev libgtest-dev libgmock-dev \
	libbenchmark-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev \
	fonts-dejavu-core fontconfig libfontconfig-dev \
	libcurl4-openssl-dev libcpp-httplib-dev libssl-dev openssl
# Only `make fuzz` needs these.
FUZZ_PACKAGES := clang libclang-rt-14-dev
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
RELEASE_DIR := build/release
TEST_DIR := build/debug

.PHONY: all deps build build-tests run test bench fuzz balance clean

all: build

deps:
	@missing=$$(for p in $(DEBIAN_PACKAGES) $(EXTRA_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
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

# The game against murkle-services on a free loopback port, stopped when the game ends.
run: build
	services/run_with_services.sh $(RELEASE_DIR) $(ARGS)

test: build-tests
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURKLE_TESTS=OFF -DMURKLE_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS)
	build/bench/bench/frame_bench
	build/bench/bench/paint_bench
	build/bench/bench/format_bench
	build/bench/bench/remote_bench
	build/bench/bench/start_up_bench

# Fuzzes the settings reader and the save record reader for FUZZ_SECONDS seconds;
# the corpus it grows stays in build/fuzz/corpus for the next run.
fuzz:
	$(MAKE) deps EXTRA_PACKAGES="$(FUZZ_PACKAGES)"
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMURKLE_TESTS=OFF -DMURKLE_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target saves_fuzzer
	mkdir -p build/fuzz/corpus
	build/fuzz/fuzz/saves_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=200000 \
	  -print_final_stats=1 build/fuzz/corpus fuzz/seeds

# 30 game minutes of an active player on a new game: docs/balance.csv, .png and .md.
balance: build
	$(RELEASE_DIR)/app/murkle-balance --minutes 30 --out docs

clean:
	rm -rf build
