# Two commands a newcomer needs: `make run` and `make test`.
# Both install the Debian packages the project needs when they are missing.

DEBIAN_PACKAGES := cmake ninja-build g++ pkg-config nlohmann-json3-dev libgtest-dev libgmock-dev \
	libbenchmark-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev \
	fonts-dejavu-core fontconfig libfontconfig-dev \
	libcurl4-openssl-dev libcpp-httplib-dev libssl-dev openssl zlib1g-dev
# The page and its browser tests need these too (`make web`, `make test`).
WEB_PACKAGES := emscripten libstb-dev chromium
# Only `make fuzz` needs these.
FUZZ_PACKAGES := clang libclang-rt-14-dev
# Only `make services-load` needs this.
LOAD_PACKAGES := python3
# Only `make check-format` needs this.
FORMAT_PACKAGES := clang-format
# WERROR=ON turns every compiler warning into an error (CI builds so).
WERROR ?= OFF
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
RELEASE_DIR := build/release
TEST_DIR := build/debug

WEB_DIR := build/web
# emcc's own Node tools find their modules through Debian's folder.
export NODE_PATH := /usr/share/nodejs

.PHONY: all deps build build-tests run test bench bench-build check-format services-load fuzz balance screens clean \
	web web-build web-test-deps web-bench services-build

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
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMURKLE_SANITIZE=ON -DMURKLE_WERROR=$(WERROR) \
	  -DMURKLE_WEB_PAGE=$(CURDIR)/$(WEB_DIR)/page
	cmake --build $(TEST_DIR) -j $(JOBS)

# The game against murkle-services on a free loopback port, stopped when the game ends.
run: build
	services/run_with_services.sh $(RELEASE_DIR) $(ARGS)

# The browser tests join the suite when the page is built (first here).
test: web-build web-test-deps build-tests
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

# The page: the game built by emscripten into build/web/page.
web-build:
	$(MAKE) deps EXTRA_PACKAGES="$(WEB_PACKAGES)"
	command -v npm >/dev/null || $(MAKE) deps EXTRA_PACKAGES="nodejs npm"
	cd app/web && npm ci --no-audit --no-fund
	emcmake cmake -S . -B $(WEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(WEB_DIR) -j $(JOBS)

# puppeteer-core drives the installed Chromium; it downloads no browser of its own.
web-test-deps:
	$(MAKE) deps EXTRA_PACKAGES="$(WEB_PACKAGES)"
	command -v npm >/dev/null || $(MAKE) deps EXTRA_PACKAGES="nodejs npm"
	cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund

# murkle-services alone, for serving the page.
services-build: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURKLE_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target murkle-services

# The page built and served on a loopback port through murkle-services (its URL printed).
web: web-build services-build
	services/serve_page.sh $(RELEASE_DIR) $(WEB_DIR)/page

# The page's size, its first frame and a full field's frame time in headless Chromium.
web-bench: web-build services-build web-test-deps
	node bench/web_bench.mjs --services $(RELEASE_DIR)/services/murkle-services --page $(WEB_DIR)/page

bench: bench-build
	build/bench/bench/frame_bench
	build/bench/bench/paint_bench
	build/bench/bench/frame_time_bench
	build/bench/bench/format_bench
	build/bench/bench/remote_bench
	build/bench/bench/start_up_bench

# Every screen a player meets, rendered by the driver's script docs/screens/screens.txt
# into docs/screens/ on a fresh data folder that hides the developer controls.
screens: build
	rm -rf build/screens && mkdir -p build/screens
	printf '{"developerControls": {"type": "int", "value": 0}}' > build/screens/settings.json
	cd docs/screens && ../../$(RELEASE_DIR)/app/murkle-arena --drive screens.txt --data-dir ../../build/screens \
	  --quiet > ../../build/screens/output.txt
	@! grep -q '"error"' build/screens/output.txt || { grep '"error"' build/screens/output.txt; exit 1; }

bench-build: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURKLE_TESTS=OFF -DMURKLE_BENCHMARKS=ON \
	  -DMURKLE_WERROR=$(WERROR)
	cmake --build build/bench -j $(JOBS)

# Every source file as .clang-format lays it out; `clang-format -i FILE` mends one.
check-format:
	$(MAKE) deps EXTRA_PACKAGES="$(FORMAT_PACKAGES)"
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# murkle-services held by 1000 idle connections and a slow-drip client: a normal
# request's time; then its memory after 100,000 posts.
services-load:
	$(MAKE) deps EXTRA_PACKAGES="$(LOAD_PACKAGES)"
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMURKLE_TESTS=OFF -DMURKLE_BENCHMARKS=ON
	cmake --build build/bench -j $(JOBS) --target murkle-services
	bench/services_load.py build/bench

# Fuzzes every reader of outside or designer-written text for FUZZ_SECONDS seconds
# each (`make -j3 fuzz` runs three at a time); the corpus each grows stays in
# build/fuzz/corpus/NAME for the next run, a crashing input in build/fuzz/crashes. `make fuzz-NAME` runs one.
FUZZ_TARGETS := saves configuration device_reply side_mode_levels content_tables
FUZZ_SEEDS_saves := fuzz/seeds/saves
FUZZ_SEEDS_configuration := fuzz/seeds/configuration content/remote
FUZZ_SEEDS_device_reply := fuzz/seeds/device_reply
FUZZ_SEEDS_side_mode_levels := content/data
FUZZ_SEEDS_content_tables := content/data
.PHONY: fuzz-build $(addprefix fuzz-,$(FUZZ_TARGETS))

fuzz: $(addprefix fuzz-,$(FUZZ_TARGETS))

fuzz-build:
	$(MAKE) deps EXTRA_PACKAGES="$(FUZZ_PACKAGES)"
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMURKLE_TESTS=OFF -DMURKLE_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target $(addsuffix _fuzzer,$(FUZZ_TARGETS))

$(addprefix fuzz-,$(FUZZ_TARGETS)): fuzz-%: fuzz-build
	mkdir -p build/fuzz/corpus/$* build/fuzz/crashes
	build/fuzz/fuzz/$*_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=200000 \
	  -artifact_prefix=build/fuzz/crashes/$*- -print_final_stats=1 build/fuzz/corpus/$* $(FUZZ_SEEDS_$*)

# 30 game minutes of an active player on a new game: docs/balance.csv, .png and .md.
balance: build
	$(RELEASE_DIR)/app/murkle-balance --minutes 30 --out docs

clean:
	rm -rf build
