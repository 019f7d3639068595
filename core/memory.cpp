/*
 * Turns a failed calloc or operator new into a fatal stop, marked so that later requests stop
 * differently.
 */
#include "core/memory.h"

#include <cstdlib>
#include <new>

#include "core/messages.h"

namespace zenomap {

namespace {

void CheckNotExhausted() {
  if (IsOutOfMemory()) StopOutOfMemory();
}

void* Checked(void* block) {
  if (block == nullptr) {
    MarkOutOfMemory();
    FatalError("out of memory");
  }
  return block;
}

void OnNewFailure() {
  CheckNotExhausted();
  MarkOutOfMemory();
  FatalError("out of memory");
}

}  // namespace

void* MemCalloc(std::size_t count, std::size_t size) {
  CheckNotExhausted();
  // Zero becomes 1 because calloc may return null for an empty request, which would read as
  // exhaustion.
  return Checked(std::calloc(count == 0 ? 1 : count, size == 0 ? 1 : size));
}

void MemFree(void* block) { std::free(block); }

void InstallOutOfMemoryHandler() { std::set_new_handler(OnNewFailure); }

}  // namespace zenomap
