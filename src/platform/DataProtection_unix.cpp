/*
 * Seals a secret with libsodium's secretbox under a random key kept in a file, and carries the
 * result as Base64 text. The decoded text is the nonce followed by the tag and ciphertext, a
 * layout protect and unprotect must share. Protecting makes the key when it cannot be loaded;
 * unprotecting only loads it, so values sealed under a lost key no longer open. The object holds
 * just the path, and the key is read from disk on each call.
 */
#include "platform/DataProtection.h"
#include "platform/PathConversion.h"
#include "platform/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sodium.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr size_t kKeySize = crypto_secretbox_KEYBYTES;

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// A read may return fewer bytes than asked for, so this loops until size bytes are in. An
// interrupted call is retried; end of file counts as failure, since part of a key is no use.
bool readExactly(int fd, unsigned char* out, size_t size)
{
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool writeExactly(int fd, const unsigned char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

class KeyFileDataProtection final : public DataProtection
{
public:
    explicit KeyFileDataProtection(std::string keyFile) : m_keyFile(std::move(keyFile))
    {
        // libsodium returns 1 when it is already initialised, so only a negative result is an
        // error and several objects may be built.
        if (sodium_init() < 0)
            throw std::runtime_error("The password protection could not be started.");
    }

    std::string protect(const std::string& secret) const override
    {
        std::vector<unsigned char> key(kKeySize);
        // A key file that exists but is rejected by loadKey is not replaced: createKey opens with
        // O_EXCL, so protect throws and the old file stays.
        if (!loadKey(key.data()) && !createKey(key.data()))
            throw std::runtime_error("Unable to write to " + m_keyFile);

        // Room for a 24-byte nonce, a 16-byte tag and the ciphertext, which is as long as the
        // secret: 10 bytes of secret give a box of 50 and 68 Base64 characters.
        std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES +
                                       secret.size());
        unsigned char* nonce = box.data();
        // The nonce must be new for each message under the same key, or secretbox loses its
        // secrecy. It need not be hidden, so it travels in front.
        randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
        crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                              reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nonce,
                              key.data());
        sodium_memzero(key.data(), key.size());

        std::string encoded(sodium_base64_ENCODED_LEN(box.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(encoded.data(), encoded.size(), box.data(), box.size(),
                          sodium_base64_VARIANT_ORIGINAL);
        // The encoded length counts the terminating NUL, which is cut off here.
        encoded.resize(encoded.find('\0'));
        return encoded;
    }

    std::optional<std::string> unprotect(const std::string& stored) const override
    {
        std::vector<unsigned char> box(stored.size());
        size_t boxSize = 0;
        // Anything shorter than nonce plus tag is refused, which also keeps the size subtractions
        // below from wrapping. Exactly 40 bytes is valid and opens as an empty secret.
        if (stored.empty() ||
            sodium_base642bin(box.data(), box.size(), stored.data(), stored.size(), nullptr, &boxSize,
                              nullptr, sodium_base64_VARIANT_ORIGINAL) != 0 ||
            boxSize < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
            return std::nullopt;

        std::vector<unsigned char> key(kKeySize);
        if (!loadKey(key.data()))
            return std::nullopt;
        const unsigned char* nonce = box.data();
        const unsigned char* cipher = nonce + crypto_secretbox_NONCEBYTES;
        const size_t cipherSize = boxSize - crypto_secretbox_NONCEBYTES;
        std::string secret(cipherSize - crypto_secretbox_MACBYTES, '\0');
        // The tag is checked before decryption, so altered text or a different key gives a nonzero
        // result.
        const int rc = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), cipher,
                                                  cipherSize, nonce, key.data());
        sodium_memzero(key.data(), key.size());
        if (rc != 0)
            return std::nullopt;
        return secret;
    }

private:
    bool loadKey(unsigned char* key) const
    {
        // O_NOFOLLOW refuses a symbolic link as the key file, and the checks below go through the
        // descriptor, so they concern the very file that is read.
        FileDescriptor fd(::open(m_keyFile.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0)
            return false;
        struct stat st
        {
        };
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            st.st_size != static_cast<off_t>(kKeySize))
            return false;
        // The key must stay private to its owner, whatever happened to the file since.
        if ((st.st_mode & 077) != 0)
            ::fchmod(fd.get(), 0600);
        return readExactly(fd.get(), key, kKeySize);
    }

    bool createKey(unsigned char* key) const
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path folder = toPath(m_keyFile).parent_path();
        if (!folder.empty() && !fs::exists(folder, ec)) {
            fs::create_directories(folder, ec);
            // Only a folder made here is narrowed to its owner; an existing one keeps its
            // permissions.
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
        }
        FileDescriptor fd(
            ::open(m_keyFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        // Another process may have made the file since loadKey failed, so its key is tried instead
        // of being overwritten.
        if (fd.get() < 0)
            return errno == EEXIST && loadKey(key);
        randombytes_buf(key, kKeySize);
        // The key is flushed to disk before anything is sealed with it. A partial file is removed
        // because loadKey would reject its size and O_EXCL would then block every later attempt.
        if (!writeExactly(fd.get(), key, kKeySize) || ::fsync(fd.get()) != 0) {
            ::unlink(m_keyFile.c_str());
            return false;
        }
        return true;
    }

    std::string m_keyFile;
};

} // namespace

std::unique_ptr<DataProtection> createKeyFileDataProtection(std::string keyFile)
{
    return std::make_unique<KeyFileDataProtection>(std::move(keyFile));
}

std::unique_ptr<DataProtection> createUserDataProtection()
{
    return createKeyFileDataProtection(userPrivateFolder() + "/password.key");
}

} // namespace platform
