// Reading a stream as its bytes become ready, for input that may come from
// a pipe a line at a time: a read waits only for the first byte and then
// takes what is there, and a reader can ask whether reading on would wait,
// to hand on what it has first.
#pragma once

#include <cstddef>
#include <istream>

namespace zarn {

// Reads up to n bytes into dst: waits for the first one, then takes only
// what is ready; `got` is 0 at the end of the input. Gives 0, or the errno
// value of a failed read (StreamReadError); the bytes read before it are in
// `got`.
int ReadReady(std::istream& in, char* dst, std::size_t n, std::size_t& got);

// False when the next read would wait for bytes that are not there yet; true
// when bytes are ready, and at the end of the input or after an error.
bool InputReady(std::istream& in);

}  // namespace zarn
