# Convenience front end over CMake.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all run test install uninstall bench clean

all: $(BUILD)/zarn

$(BUILD)/Makefile:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

# The program and the library for other programs: what `make install` installs.
$(BUILD)/zarn: $(BUILD)/Makefile FORCE
	cmake --build $(BUILD) -j $(JOBS) --target zarn zarn_library zarn_shared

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

# Removes what the last make install put in place (CMake lists it in the
# build tree's install_manifest.txt), and the program's data directory once
# it is empty.
uninstall:
	@test -f $(BUILD)/install_manifest.txt || { echo "make uninstall: no $(BUILD)/install_manifest.txt; run make install first" >&2; exit 1; }
	@while IFS= read -r file || [ -n "$$file" ]; do echo "rm $$file"; rm -f "$$file"; done < $(BUILD)/install_manifest.txt
	@sed -n 's#/[^/]*$$##p' $(BUILD)/install_manifest.txt | grep '/zarn$$' | sort -u | while IFS= read -r dir; do rmdir "$$dir" 2>/dev/null && echo "rmdir $$dir"; done; true

clean:
	rm -rf $(BUILD)

FORCE:
