#include "config/FileIo.h"

#include "config/Error.h"
#include "config/Text.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace fileio {

namespace {

struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};

fs::path resolvedTarget(const std::string& path)
{
    std::error_code ec;
    fs::path p(path);
    if (fs::is_symlink(p, ec)) {
        fs::path target = fs::weakly_canonical(p, ec);
        if (!ec)
            return target;
    }
    return p;
}

bool isWritable(const fs::path& p, fs::perms perms)
{
    constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((perms & anyWrite) == fs::perms::none)
        return false;
#ifndef _WIN32
    if (::access(p.c_str(), W_OK) != 0)
        return false;
#endif
    return true;
}

std::string temporaryNameFor(const fs::path& target)
{
    static std::mt19937_64 rng{std::random_device{}()};
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Built by appending only: GCC 12 at -O2 and above reports a false
    // -Wrestrict on a std::string concatenation that starts with a literal.
    std::string name(1, '.');
    name += target.filename().string();
    name += ".tmp-";
    for (int i = 0; i < 8; ++i)
        name += digits[rng() % 36];
    return (target.parent_path() / name).string();
}

bool writeAll(const std::string& tempPath, std::string_view data)
{
    // "x": fail rather than write through a file someone else put there.
    std::FILE* raw = std::fopen(tempPath.c_str(), "wbx");
    if (!raw)
        return false;
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), raw) == data.size();
    ok = std::fflush(raw) == 0 && ok;
    ok = std::fclose(raw) == 0 && ok;
    return ok;
}

} // namespace

bool fileExists(const std::string& path)
{
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

std::optional<std::string> findFileIgnoringCase(const std::string& folder, const std::string& name)
{
    const fs::path dir(folder.empty() ? std::string(".") : folder);
    std::error_code ec;
    if (fs::is_regular_file(dir / name, ec))
        return name;
    std::optional<std::string> found;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        std::error_code typeError;
        if (text::equalsIgnoreCase(candidate, name) && it->is_regular_file(typeError) &&
            (!found || candidate < *found))
            found = std::move(candidate);
    }
    return found;
}

bool readFile(const std::string& path, std::string& out)
{
    std::error_code ec;
    if (fs::is_directory(fs::path(path), ec))
        return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    out.clear();
    char buffer[65536];
    for (;;) {
        size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        out.append(buffer, n);
        if (n < sizeof buffer)
            break;
    }
    return !std::ferror(file.get());
}

void replaceFile(const std::string& path, std::string_view data, const std::string& errorText)
{
    const fs::path target = resolvedTarget(path);
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool exists = fs::exists(status);
    if (exists && (!fs::is_regular_file(status) || !isWritable(target, status.permissions())))
        throw Error(errorText);

    const std::string tempPath = temporaryNameFor(target);
    if (!writeAll(tempPath, data)) {
        fs::remove(tempPath, ec);
        throw Error(errorText);
    }
    if (exists)
        fs::permissions(tempPath, status.permissions(), fs::perm_options::replace, ec);
    fs::rename(tempPath, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tempPath, ignored);
        throw Error(errorText);
    }
}

} // namespace fileio
