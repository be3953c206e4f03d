// The libFuzzer driver: one binary for every target, chosen by the
// environment variable BIKELOFT_FUZZ_TARGET (tests/fuzz/run.sh sets it).

#include "tests/fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>

namespace {

const Fuzz::Target* gTarget = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* name = std::getenv("BIKELOFT_FUZZ_TARGET");
    gTarget = name ? Fuzz::FindTarget(name) : nullptr;
    if (!gTarget) {
        std::fprintf(stderr, "Set BIKELOFT_FUZZ_TARGET to one of:");
        for (const Fuzz::Target& target : Fuzz::GetTargets()) {
            std::fprintf(stderr, " %s", target.Name);
        }
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    Fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    gTarget->Run(aData, aSize);
    return 0;
}
