#include "platform/core/Object.h"

namespace Platform {
namespace {
std::uint64_t g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++) {}

Object::~Object() {
    if (_token) {
        _token->object = nullptr;
        if (--_token->references == 0)
            delete _token;
    }
}

Detail::LifeToken* Object::AcquireToken() {
    // The object itself holds one reference, dropped in the destructor.
    if (!_token)
        _token = new Detail::LifeToken{this, 1};
    return _token;
}

}  // namespace Platform
