#pragma once
// The headless back end started on the built program folder, as the tests that load the
// shipped pictures, plays and league use it; and stopped again.
#include "platform/Backend.h"
#include "platform/Files.h"

namespace torq::testing {

inline void StartHeadlessOnProgramFolder() {
    platform::SetProgramFolder(TORQ_PROGRAM_DIR);
    platform::BackendOptions options;
    options.Kind = platform::BackendKind::Headless;
    platform::Start(options);
}

inline void StopHeadlessOnProgramFolder() {
    platform::Shutdown();
    platform::SetProgramFolder("");
}

} // namespace torq::testing
