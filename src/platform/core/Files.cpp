/*
 * Moves whole files between disk and memory, through streams or through a mapping that an object
 * owns. Failing to open, read or write gives an empty result or false. Writing fills a draft
 * beside the target and renames it over the target once it is complete.
 */
#include "platform/core/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fstream>

namespace ct {

std::optional<std::string> ReadFile(const Path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

MappedFile::MappedFile(const Path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    const off_t length = lseek(descriptor, 0, SEEK_END);
    // Every byte is wanted, so the pages are mapped in one go rather than one fault at a time.
    void* mapped =
        length > 0 ? mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0) : MAP_FAILED;
    // The mapping outlives its descriptor. An empty file ends up as failed too, since mmap refuses
    // a length of zero.
    close(descriptor);
    if (mapped == MAP_FAILED) return;
    bytes = static_cast<const unsigned char*>(mapped);
    size = static_cast<size_t>(length);
}

MappedFile::~MappedFile() {
    if (bytes) munmap(const_cast<unsigned char*>(bytes), size);
}

bool WriteFile(const Path& file, std::string_view bytes) {
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    // For "a.json" in process 812 this is "a.json.812.part", in the same folder, so the rename
    // stays within one file system.
    const Path draft = Path(file).concat("." + std::to_string(getpid()) + ".part");
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    out.close();
    if (out) std::filesystem::rename(draft, file, error);
    if (out && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace ct
