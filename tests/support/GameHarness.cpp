#include "tests/support/GameHarness.h"

#include "app/Registration.h"

namespace testing_support {

HarnessOptions WithGame(HarnessOptions options) {
    options.registration = app::RegisterAll;
    return options;
}

}  // namespace testing_support
