#pragma once
// Counts the heap allocations of a benchmark program: linking AllocationCounter.cpp replaces the global
// operator new with one that counts.

#include <cstdint>

std::uint64_t heapAllocationCount();
