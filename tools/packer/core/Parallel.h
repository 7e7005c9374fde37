#pragma once

#include <cstddef>
#include <functional>

namespace packer {

/// Calls `work` with 0 to count - 1 on as many cores as are idle, and rethrows the first exception once all calls have
/// ended. Calls may nest: all levels share one budget of threads.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace packer
