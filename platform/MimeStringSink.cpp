/*
 * Defines a GMime stream class whose writes land in a caller's string. The class is registered on
 * first use, and each sink is then created, constructed and pointed at its string before anyone
 * can write. Reading, seeking and cutting substreams all report failure.
 */
#include "platform/MimeStringSink.h"

namespace tvo {

namespace {

struct StringSink {
    // Must stay the first member: the casts between GMimeStream and StringSink rely on both
    // starting at the same address.
    GMimeStream parent;
    std::string* target;
};

std::string& targetOf(GMimeStream* stream)
{
    return *reinterpret_cast<StringSink*>(stream)->target;
}

ssize_t sinkWrite(GMimeStream* stream, const char* bytes, std::size_t length)
{
    targetOf(stream).append(bytes, length);
    // Advanced by hand because tell and length both answer from it.
    stream->position += static_cast<gint64>(length);
    return static_cast<ssize_t>(length);
}

void sinkClassInit(gpointer klass, gpointer)
{
    GMimeStreamClass* stream = GMIME_STREAM_CLASS(klass);
    stream->read = [](GMimeStream*, char*, std::size_t) -> ssize_t { return -1; };
    stream->write = sinkWrite;
    stream->flush = [](GMimeStream*) { return 0; };
    stream->close = [](GMimeStream*) { return 0; };
    stream->eos = [](GMimeStream*) -> gboolean { return TRUE; };
    stream->reset = [](GMimeStream*) { return -1; };
    stream->seek = [](GMimeStream*, gint64, GMimeSeekWhence) -> gint64 { return -1; };
    stream->tell = [](GMimeStream* s) -> gint64 { return s->position; };
    stream->length = [](GMimeStream* s) -> gint64 { return s->position; };
    stream->substream = [](GMimeStream*, gint64, gint64) -> GMimeStream* { return nullptr; };
}

GType stringSinkType()
{
    // The static runs the registration once, as GLib refuses a second type of the same name.
    static const GType type = g_type_register_static_simple(
        GMIME_TYPE_STREAM, "TvoMimeStringSink", sizeof(GMimeStreamClass), sinkClassInit, sizeof(StringSink),
        nullptr, GTypeFlags{});
    return type;
}

} // namespace

GRef<GMimeStream> mimeStringSink(std::string& target)
{
    GRef<GMimeStream> stream(GMIME_STREAM(g_object_new(stringSinkType(), nullptr)));
    g_mime_stream_construct(stream.get(), 0, -1);
    reinterpret_cast<StringSink*>(stream.get())->target = &target;
    return stream;
}

} // namespace tvo
