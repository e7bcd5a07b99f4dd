// Reads a list file from any bytes, as a teacher's editor, a damaged disk or a hostile e-mail
// may hand it over: the reader ends, keeps within its cap, and whatever it takes it writes
// back as a file it reads equal.
#include "lists/ListFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto read = ListFile::parse(bytes);
    if (const auto *problem = std::get_if<ListFile::Problem>(&read)) {
        Fuzz::check(problem->fault != ListFile::Fault::None, "a refusal names its fault");
        Fuzz::check(!ListFile::describe(*problem).isEmpty(), "a refusal has words");
        return 0;
    }
    const OwnList &list = std::get<OwnList>(read);
    Fuzz::check(list.items.size() >= OwnLists::MinItems && list.items.size() <= OwnLists::MaxItems,
                "item count within bounds");
    Fuzz::check(ListFile::check(list).fault == ListFile::Fault::None, "what is read can be kept");
    const QByteArray written = ListFile::write(list);
    Fuzz::check(written.size() <= ListFile::MaxBytes, "written within the cap");
    const auto again = ListFile::parse(written);
    Fuzz::check(std::holds_alternative<OwnList>(again) && std::get<OwnList>(again) == list,
                "written list reads back equal");
    return 0;
}
