#include "plan/plan_file.h"

#include <cstdio>
#include <cstring>

#include "shared/whole_file.h"

namespace {

struct FileStream {
    FILE* file;
    int error; // the first write's errno, 0 while every write succeeded
};

// Keeps the first failure and drops what follows it, but tells cairo every write went
// well: cairo then finishes its surface as usual and frees all it holds (after a
// failed write it would keep some of it), and the caller reads the failure here.
cairo_status_t write_to_file(void* closure, const unsigned char* data, unsigned int length) {
    auto* stream = static_cast<FileStream*>(closure);
    if (stream->error == 0 && std::fwrite(data, 1, length, stream->file) != length) {
        stream->error = failure_errno();
    }
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

bool write_plan_file(const std::string& path, const PlanWriter& write, std::string& error) {
    cairo_status_t status = CAIRO_STATUS_SUCCESS;
    const int failure = write_whole_file(path, [&](FILE* file) {
        FileStream stream{file, 0};
        status = write(write_to_file, &stream);
        return stream.error != 0 ? stream.error : status != CAIRO_STATUS_SUCCESS ? EIO : 0;
    });
    if (failure != 0) {
        error = status != CAIRO_STATUS_SUCCESS ? cairo_status_to_string(status)
                                               : std::strerror(failure);
    }
    return failure == 0;
}
