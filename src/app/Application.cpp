#include "app/Application.h"

#include <cstdio>

namespace Brisa::App {

int RunApplication(int, char**) {
    std::puts("brisa: engine started with an empty scene");
    return 0;
}

}  // namespace Brisa::App
