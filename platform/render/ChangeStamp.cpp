/*
 * Hands out stamps from one process-wide atomic counter, starting at 1.
 */
#include "platform/render/ChangeStamp.h"

#include <atomic>

namespace Render {

std::uint64_t ChangeStamp::Next()
{
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

} // namespace Render
