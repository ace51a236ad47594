#pragma once

#include "platform/GObjectRef.h"

#include <gmime/gmime.h>

#include <string_view>

namespace tvo {

// A GMime memory stream that reads the caller's bytes in place instead of copying them. The
// bytes must stay alive and unchanged while this view lives, and the view must outlive every
// GMime object that reads its stream or a stream cut from it (a parsed message's parts do).
// Nothing may write to the stream.
class MimeBytesView {
public:
    explicit MimeBytesView(std::string_view bytes);
    ~MimeBytesView();
    MimeBytesView(const MimeBytesView&) = delete;
    MimeBytesView& operator=(const MimeBytesView&) = delete;

    GMimeStream* stream() const { return stream_.get(); }

private:
    GByteArray* array_;
    GRef<GMimeStream> stream_;
};

} // namespace tvo
