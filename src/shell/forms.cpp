/*
 * Keeps the one live Forms reachable through the static current_, so main() can find the launcher
 * and run its load only on the first call.
 */
#include "shell/forms.h"

namespace arvok {

Forms* Forms::current_ = nullptr;

Forms::Forms(Installation& installation_, Services& services_)
    : installation(installation_), services(services_), hooks(DefaultHooks(installation_)),
      launcher_(std::make_unique<LauncherWindow>(installation_, services_, hooks)) {
    current_ = this;
}

Forms::~Forms() {
    // The launcher goes first, while exists() still holds.
    launcher_.reset();
    current_ = nullptr;
}

bool Forms::exists() {
    return current_ != nullptr;
}

LauncherWindow& Forms::main() {
    Forms& forms = *current_;
    if (!forms.started_) {
        forms.started_ = true;
        forms.launcher_->load();
    }
    return *forms.launcher_;
}

} // namespace arvok
