#include "plan/pdf/cairo_bytes.h"

#include <new>
#include <utility>

namespace {

struct MemoryStream {
    std::string bytes;
    bool full; // memory ran out: what follows is dropped
};

// Keeps what cairo writes, but tells cairo every write went well even when memory ran
// out: cairo then finishes its surface as usual and frees all it holds (after a failed
// write it would keep some of it), and the caller reads the failure here.
cairo_status_t write_to_memory(void* closure, const unsigned char* data, unsigned int length) {
    auto* stream = static_cast<MemoryStream*>(closure);
    if (stream->full) return CAIRO_STATUS_SUCCESS;
    try {
        stream->bytes.append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        stream->full = true;
    }
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

bool cairo_bytes(const CairoWriter& draw, std::string& bytes, std::string& error) {
    MemoryStream stream{{}, false};
    const cairo_status_t status = draw(write_to_memory, &stream);
    if (status != CAIRO_STATUS_SUCCESS || stream.full) {
        error = stream.full ? "out of memory" : cairo_status_to_string(status);
        return false;
    }
    bytes = std::move(stream.bytes);
    return true;
}
