/*
 * Has make_bytes_apart finish all the bytes before write_whole_file is called, so a refused
 * drawing returns with its own reason in `error`, and a failed write sets `error` from its errno.
 */
#include "plan/command/plan_file.h"

#include <cstdio>

#include "plan/command/drawn_apart.h"
#include "shared/whole_file.h"

bool write_plan_file(const std::string& path, const PlanWriter& write, std::string& error) {
    std::string bytes;
    if (!make_bytes_apart(write, bytes, error)) return false;
    const int failure = write_whole_file(path, [&bytes](FILE* file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 0
                                                                                : failure_errno();
    });
    if (failure != 0) error = whole_file_failure_text(failure);
    return failure == 0;
}
