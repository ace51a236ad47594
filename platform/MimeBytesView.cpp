#include "platform/MimeBytesView.h"

namespace tvo {

// The array takes the bytes without copying; the stream is told it does not own the array, so
// that neither ever frees or grows them, and the bounds keep a seek from growing the array.
MimeBytesView::MimeBytesView(std::string_view bytes)
    : array_(g_byte_array_new_take(reinterpret_cast<guint8*>(const_cast<char*>(bytes.data())), bytes.size())),
      stream_(g_mime_stream_mem_new_with_byte_array(array_))
{
    g_mime_stream_mem_set_owner(GMIME_STREAM_MEM(stream_.get()), FALSE);
    g_mime_stream_set_bounds(stream_.get(), 0, static_cast<gint64>(bytes.size()));
}

// Frees the array's own record, never the bytes it borrowed.
MimeBytesView::~MimeBytesView()
{
    stream_.reset();
    g_byte_array_free(array_, FALSE);
}

} // namespace tvo
