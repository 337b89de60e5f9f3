# The whole set-up: `make run` starts the editor on the sample area,
# `make test` builds everything and runs every test, `make install
# PREFIX=...` installs the editor (DESTDIR is honoured), `make package`
# builds the Debian package in the build folder.
BUILD ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
SAMPLE = examples/sample.are
PREFIX ?= /usr/local

.PHONY: all deps configure build run test install package screenshot bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/src/app/bramblegate ]; then \
		$(BUILD)/src/app/bramblegate --format ROM24 $(SAMPLE); \
	else \
		$(BUILD)/src/cli/bramblegate-cli info --dialect ROM24 $(SAMPLE); \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack -G DEB

# The README's pictures of the editor, made by the GUI screenshot program.
screenshot: configure
	cmake --build $(BUILD) -j $(JOBS) --target gui_screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/tests/app/gui_screenshots $(BUILD)/screenshots
	mkdir -p docs
	cp $(BUILD)/screenshots/main-tiled.png docs/screenshot.png
	cp $(BUILD)/screenshots/area-map.png docs/area-map.png

bench: build
	$(BUILD)/bench/bramblegate-bench
	if [ -x $(BUILD)/bench/bramblegate-bench-gui ]; then $(BUILD)/bench/bramblegate-bench-gui; fi
	if [ -x $(BUILD)/bench/bramblegate-bench-gui-actions ]; then \
		QT_QPA_PLATFORM=offscreen $(BUILD)/bench/bramblegate-bench-gui-actions; fi
	bench/cli-vs-wc.sh $(BUILD)

# Runs the area-file fuzzer for FUZZ_SECONDS (clang, libFuzzer, ASan, UBSan)
# in one process. New inputs go to build-fuzz/corpus, findings to
# build-fuzz/crash-* (and the like).
FUZZ_SECONDS ?= 300
fuzz:
	@scripts/install-deps.sh clang libclang-rt-dev
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
		-DBRG_FUZZ=ON -DBRG_GUI=OFF -DBRG_TESTS=OFF -DBRG_BENCH=OFF >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzz_open_area
	mkdir -p build-fuzz/corpus
	build-fuzz/fuzz/fuzz_open_area build-fuzz/corpus examples fuzz/seeds \
		-dict=fuzz/area.dict -artifact_prefix=build-fuzz/ \
		-max_total_time=$(FUZZ_SECONDS) -max_len=65536 -timeout=10 -rss_limit_mb=4096

clean:
	rm -rf $(BUILD) build-fuzz
