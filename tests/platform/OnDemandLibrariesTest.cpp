// The libraries behind the HTTP client, the printer-option query and the metafile converters are
// opened on first use, so a program start does not load them with their own dependencies.
#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>

#include <string>
#include <vector>

namespace {

// The DT_NEEDED entries of the running program (the first object the loader reports).
std::vector<std::string> ProgramDependencies()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* Info, size_t, void* Out) {
            auto& result = *static_cast<std::vector<std::string>*>(Out);
            for (int i = 0; i < Info->dlpi_phnum; ++i) {
                if (Info->dlpi_phdr[i].p_type != PT_DYNAMIC)
                    continue;
                const auto* dyn = reinterpret_cast<const ElfW(Dyn)*>(Info->dlpi_addr + Info->dlpi_phdr[i].p_vaddr);
                const char* strings = nullptr;
                for (const ElfW(Dyn)* d = dyn; d->d_tag != DT_NULL; ++d) {
                    if (d->d_tag != DT_STRTAB)
                        continue;
                    // the loader may have relocated the entry already
                    ElfW(Addr) at = d->d_un.d_ptr;
                    if (at < Info->dlpi_addr)
                        at += Info->dlpi_addr;
                    strings = reinterpret_cast<const char*>(at);
                }
                for (const ElfW(Dyn)* d = dyn; strings && d->d_tag != DT_NULL; ++d)
                    if (d->d_tag == DT_NEEDED)
                        result.emplace_back(strings + d->d_un.d_val);
            }
            return 1; // the program only
        },
        &names);
    return names;
}

} // namespace

TEST(OnDemandLibraries, TheProgramDoesNotLinkTheLibrariesOpenedOnFirstUse)
{
    const std::vector<std::string> needed = ProgramDependencies();
    ASSERT_FALSE(needed.empty());
    bool qtCore = false;
    for (const std::string& name : needed) {
        qtCore = qtCore || name.rfind("libQt6Core", 0) == 0;
        for (const char* lazy : {"libcurl", "libcups", "libwmf", "libemf2svg"})
            EXPECT_NE(name.rfind(lazy, 0), 0u) << name;
    }
    EXPECT_TRUE(qtCore) << "the dependency list was not read";
}
