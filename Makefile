# Quick start: `make demo` builds and runs zenomap on the bundled default data;
# `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# WERROR=ON makes every compiler warning an error (CI sets it), WERROR=OFF
# no longer; either also takes effect in a build tree configured before,
# which is reconfigured when its cache holds the other choice. Unset, the
# configured choice stays (off by default) and nothing is reconfigured.
WERROR ?=
WERROR_FLAG = $(if $(WERROR),-DZENOMAP_WERROR=$(WERROR))
# Read only when WERROR is given: the choice in the build tree's cache, and
# the WERROR to reconfigure with when it differs.
CONFIGURED_WERROR = $(shell sed -n 's/^ZENOMAP_WERROR:[A-Z]*=//p' $(BUILD)/CMakeCache.txt 2>/dev/null)
WERROR_CHANGE = $(and $(WERROR),$(wildcard $(BUILD)/CMakeCache.txt),$(filter-out $(CONFIGURED_WERROR),$(WERROR)))
# Development builds keep their debug information; installs and the package
# are Release builds (the default of a plain cmake configure).
BUILD_TYPE ?= RelWithDebInfo
PACKAGE_BUILD ?= build-package

# cmake runs make itself: its "Entering directory" lines would only repeat.
MAKEFLAGS += --no-print-directory

.PHONY: all build demo test deps clean fuzz package bench-instructions

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WERROR_FLAG) $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	$(if $(WERROR_CHANGE),cmake -S . -B $(BUILD) -DZENOMAP_WERROR=$(WERROR))
	cmake --build $(BUILD) -j $(JOBS)

# Every test, then a line for each test that was skipped, with its reason
# (what to install for it), from CTest's JUnit file; the status is CTest's.
TEST_RESULTS = $(abspath $(BUILD))/ctest-results.xml
test: build
	@rm -f $(TEST_RESULTS); status=0; \
	  echo "ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)"; \
	  ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --output-junit $(TEST_RESULTS) || status=$$?; \
	  scripts/skipped-tests $(TEST_RESULTS); exit $$status

# The libFuzzer targets (clang), in build-fuzz/fuzz/fuzz_<target>.
fuzz:
	@scripts/install-deps fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DZENOMAP_BUILD_FUZZ=ON -DZENOMAP_BUILD_TESTS=OFF -DZENOMAP_BUILD_BENCH=OFF \
	  $(WERROR_FLAG)
	cmake --build build-fuzz -j $(JOBS)

# The Debian package (a stripped, hardened Release build for /usr, the
# programs in /usr/games), in $(PACKAGE_BUILD)/zenomap_<version>_<architecture>.deb.
package:
	@scripts/install-deps package
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DCMAKE_INSTALL_BINDIR=games -DBUILD_TESTING=OFF -DZENOMAP_BUILD_BENCH=OFF -DZENOMAP_HARDENING=ON \
	  $(WERROR_FLAG)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

demo: build
	scripts/demo $(BUILD)

# Instruction counts of fixed workloads under callgrind, beside their limits.
bench-instructions: build
	@scripts/install-deps bench
	bench/instructions $(BUILD)

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD)
