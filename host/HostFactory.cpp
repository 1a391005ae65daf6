#include "HostFactory.h"

#include "DryRunHost.h"
#ifdef _WIN32
#include "Win32Host.h"
#endif

namespace host {

bool HasRealDesktop() {
#ifdef _WIN32
    return true;
#else
    return false;
#endif
}

std::unique_ptr<Host> MakeHost(bool dryRun, const DryRunOptions& options) {
#ifdef _WIN32
    if (!dryRun) return std::make_unique<Win32Host>();
#else
    (void)dryRun;
#endif
    return MakeDryRunHost(options);
}

}  // namespace host
