// The desktop a program runs against: the real one on Windows, the dry run when asked for or
// where there is no Windows.
#pragma once

#include <memory>

#include "DryRunOptions.h"
#include "Host.h"

namespace host {

// True where the real desktop exists (the Windows build).
bool HasRealDesktop();

// The dry-run host when dryRun is set or there is no real desktop, otherwise the Win32 host.
// Throws DryRunOptionError for unusable dry-run options.
std::unique_ptr<Host> MakeHost(bool dryRun, const DryRunOptions& options);

}  // namespace host
