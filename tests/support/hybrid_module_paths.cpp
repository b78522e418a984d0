// Preloaded into an ircd-hybrid unpacked from its Debian package rather than installed (the
// package conflicts with ngircd's): the server loads its modules from the folder it was built
// for, /usr/lib/ircd-hybrid, whatever its configuration says. Paths under that folder are
// turned into the same paths under $TQ4_IRCD_HYBRID_ROOT, for the two calls it makes with
// them: listing the autoload folder and opening a module.

#include <dirent.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char kBuiltFor[] = "/usr/lib/ircd-hybrid/";

std::string moved(const char* path) {
    const char* root = std::getenv("TQ4_IRCD_HYBRID_ROOT");
    if (path == nullptr || root == nullptr ||
        std::strncmp(path, kBuiltFor, sizeof kBuiltFor - 1) != 0)
        return path == nullptr ? std::string() : std::string(path);
    return std::string(root) + path;
}

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

// libltdl's handle is a pointer to a struct the caller never looks into.
void* lt_dlopen(const char* filename) {
    using Open = void* (*)(const char*);
    static const Open real = next<Open>("lt_dlopen");
    if (real == nullptr) return nullptr;
    const std::string path = moved(filename);
    return real(filename == nullptr ? nullptr : path.c_str());
}

DIR* opendir(const char* name) {
    using Open = DIR* (*)(const char*);
    static const Open real = next<Open>("opendir");
    if (real == nullptr) return nullptr;
    return real(moved(name).c_str());
}
}
