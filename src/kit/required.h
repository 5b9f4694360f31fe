#pragma once
// A component the scene content promised on an object: missing, it is a content error and the
// caller skips the one effect that needed it.
#include <string>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace nestling {

template <class T>
T* required(Object& o, const char* what) {
    T* c = o.get<T>();
    if (!c) o.engine().log().content_error("\"" + o.name + "\" has no " + what);
    return c;
}

}  // namespace nestling
