// The registry of clean-up functions of the data store's tables. Tables
// created on first use register one function that frees them; the data
// store's end runs them from the last registered to the first.
#pragma once

namespace zenomap {

using CleanupFunction = void (*)();

constexpr int kMaxCleanups = 32;

// REQUIRES: the registry exists (CreateCleanupRegistry) and holds fewer than
// 32 functions; otherwise the run stops through AssertionFailed.
// Returns the new number of registered functions.
int RegisterCleanup(CleanupFunction function);

// Starts an empty registry (ending a previous one first).
void CreateCleanupRegistry();
// Runs the registered functions, last first, then removes the registry.
// Returns false when there was no registry.
bool RunCleanupRegistry();
bool CleanupRegistryExists();
int CleanupCount();

}  // namespace zenomap
