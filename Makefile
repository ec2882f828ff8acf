# Convenience front end over CMake.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all run test install bench clean

all: $(BUILD)/zarn

$(BUILD)/Makefile:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

# The program and the library for other programs: what `make install` installs.
$(BUILD)/zarn: $(BUILD)/Makefile FORCE
	cmake --build $(BUILD) -j $(JOBS) --target zarn zarn_library

run: $(BUILD)/zarn
	$(BUILD)/zarn --data data $(ARGS)

test: $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target zarn_bench
	$(BUILD)/bench/zarn_bench

install: $(BUILD)/zarn
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX),)

clean:
	rm -rf $(BUILD)

FORCE:
