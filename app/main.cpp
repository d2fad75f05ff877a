#include "engine/core/Log.h"

int main(int, char**) {
    LOG_INFO("idlehero: engine not wired yet");
    return 0;
}
