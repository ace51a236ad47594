#pragma once

#include <glib-object.h>

#include <memory>

namespace tvo {

// Owns one GObject reference.
struct GObjectUnref {
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T>
using GRef = std::unique_ptr<T, GObjectUnref>;

} // namespace tvo
