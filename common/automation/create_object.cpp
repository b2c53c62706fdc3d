#include "automation/create_object.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <vector>

#include "automation/server.h"

namespace automation {

namespace {

// Modules kept loaded until the process ends, by canonical path.
struct ModuleRegistry {
    std::mutex mutex;
    std::map<std::string, void*> handles;
};
ModuleRegistry& registry() {
    static ModuleRegistry* r = new ModuleRegistry();  // never destroyed: modules outlive statics
    return *r;
}

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string canonicalPath(const std::string& path) {
    std::error_code ec;
    auto p = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : p.string();
}

[[noreturn]] void raiseCantLoad(const std::string& path, const std::string& why) {
    basic::raise(basic::err::CantLoadTypeLib, basic::errorDescription(basic::err::CantLoadTypeLib) + " " +
                                                  quoted(path) + (why.empty() ? "" : ": " + why));
}

// Whether [offset, offset + length) lies inside a file of `size` bytes.
bool inside(uint64_t offset, uint64_t length, uint64_t size) {
    return offset <= size && length <= size - offset;
}

// The system loader maps a module's segments as its program headers describe them; a file shorter
// than that ends the process with a bus error at the first touch of a missing page.  So the
// header and every extent it names are checked against the file before the loader sees it.
// Returns why the file is no loadable module, or an empty text.
std::string moduleFileFault(const std::string& path) {
    std::error_code ec;
    const uint64_t size = std::filesystem::file_size(path, ec);
    std::ifstream file(path, std::ios::binary);
    if (ec || !file) return "the file cannot be read";
    ElfW(Ehdr) header{};
    if (size < sizeof header || !file.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return "the file is no ELF module";
    const unsigned char ownClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    if (header.e_ident[EI_CLASS] != ownClass || header.e_type != ET_DYN ||
        header.e_phentsize != sizeof(ElfW(Phdr)))
        return "the file is no shared library of this platform";
    if (!inside(header.e_phoff, uint64_t{header.e_phnum} * header.e_phentsize, size))
        return "the file is shorter than its program headers say";
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    file.seekg(static_cast<std::streamoff>(header.e_phoff));
    if (!file.read(reinterpret_cast<char*>(segments.data()),
                   static_cast<std::streamsize>(segments.size() * sizeof(ElfW(Phdr)))))
        return "the file cannot be read";
    for (const auto& segment : segments)
        if (segment.p_filesz != 0 && !inside(segment.p_offset, segment.p_filesz, size))
            return "the file is shorter than its program headers say";
    if (header.e_shoff != 0 && !inside(header.e_shoff, uint64_t{header.e_shnum} * header.e_shentsize, size))
        return "the file is shorter than its section headers say";
    return {};
}

// A module handle for the path; `loadedHere` tells whether this call loaded it.
void* acquireModule(const std::string& path, bool& loadedHere) {
    loadedHere = false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        basic::raise(basic::err::FileNotFound,
                     basic::errorDescription(basic::err::FileNotFound) + " " + quoted(path));
    const std::string key = canonicalPath(path);
    {
        std::lock_guard lock(registry().mutex);
        auto it = registry().handles.find(key);
        if (it != registry().handles.end()) return it->second;
    }
    if (void* h = dlopen(key.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) return h;
    if (const std::string fault = moduleFileFault(key); !fault.empty()) raiseCantLoad(path, fault);
    void* h = dlopen(key.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        const char* why = dlerror();
        raiseCantLoad(path, why ? why : "");
    }
    loadedHere = true;
    return h;
}

void keepModule(const std::string& path, void* handle) {
    std::lock_guard lock(registry().mutex);
    registry().handles.emplace(canonicalPath(path), handle);
}

const TypeLibrary& typeLibraryOf(void* handle, const std::string& path) {
    auto fn = reinterpret_cast<DllGetTypeLibraryFn>(dlsym(handle, kEntryGetTypeLibrary));
    const TypeLibrary* lib = fn ? fn() : nullptr;
    if (!lib) raiseCantLoad(path, "");
    return *lib;
}

Object createFrom(void* handle, const std::string& path, const std::string& className) {
    const TypeLibrary& lib = typeLibraryOf(handle, path);
    const ClassDescription* cls = nullptr;
    for (auto& c : lib.classes)
        if (sameName(c.name, className)) cls = &c;
    if (!cls || !cls->creatable) basic::raise(basic::err::ClassNotInTypeLib);

    auto entry = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, kEntryGetClassObject));
    if (!entry)
        basic::raise(basic::err::EntryPointMissing,
                     "Can't find dll entry point DllGetClasesObject in " + quoted(path));

    void* factoryPtr = nullptr;
    int32_t hr = entry(cls->clsid.c_str(), IID_IClassFactory, &factoryPtr);
    if (hr != S_OK_ || !factoryPtr) basic::raise(hr != S_OK_ ? hr : CLASS_E_CLASSNOTAVAILABLE_);
    auto* factory = static_cast<IClassFactory*>(factoryPtr);
    IDispatchObject* object = nullptr;
    basic::ErrorInfo error;
    hr = factory->CreateInstance(IID_IUnknown, &object, error);
    factory->Release();
    if (hr != S_OK_ || !object) {
        if (error.description.empty()) error.description = basic::errorDescription(hr);
        basic::raise(hr != S_OK_ ? hr : basic::err::InternalError, error.description);
    }
    return Object::adopt(object);
}

}  // namespace

Object CreateObjectFromDll(const std::string& modulePath, const std::string& className) {
    bool loadedHere = false;
    void* handle = acquireModule(modulePath, loadedHere);
    try {
        Object o = createFrom(handle, modulePath, className);
        if (loadedHere) keepModule(modulePath, handle);
        return o;
    } catch (...) {
        if (loadedHere) dlclose(handle);
        throw;
    }
}

const TypeLibrary& LoadTypeLibrary(const std::string& modulePath) {
    bool loadedHere = false;
    void* handle = acquireModule(modulePath, loadedHere);
    try {
        const TypeLibrary& lib = typeLibraryOf(handle, modulePath);
        if (loadedHere) keepModule(modulePath, handle);
        return lib;
    } catch (...) {
        if (loadedHere) dlclose(handle);
        throw;
    }
}

bool IsModuleLoaded(const std::string& modulePath) {
    void* h = dlopen(canonicalPath(modulePath).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!h) return false;
    dlclose(h);
    return true;
}

}  // namespace automation
