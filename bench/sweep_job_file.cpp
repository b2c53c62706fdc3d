#include "sweep_job_file.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "rating/job_inputs.h"

namespace sweep {

namespace {

// The window's side of an import and export standing for its controls: the lines it writes, and
// the lines an import applies, kept as read.
class JobLines final : public rating::JobInputs {
  public:
    explicit JobLines(const std::vector<rating::JobValue>& lines) : lines_(lines) {}
    std::vector<rating::JobValue> JobValues() const override { return lines_; }
    void CheckJobValues(const std::vector<rating::JobValue>&) const override {}
    void KeepInputs() override {}
    // Accepting the values without a check leaves any refusal to the import itself.
    bool ApplyJobValues(const std::vector<rating::JobValue>& values, bool, std::string&) override {
        opened = values;
        return true;
    }
    void PutInputsBack() override {}
    // Stays without a value until an import applies its lines, which tells "nothing applied" from
    // an empty list.
    std::optional<std::vector<rating::JobValue>> opened;

  private:
    // A reference, so the caller's vector must outlive this object.
    const std::vector<rating::JobValue>& lines_;
};

// The sweep's temporary folder, made on first use and removed as the program ends.
class JobFolder {
  public:
    JobFolder()
        : folder_(std::filesystem::temp_directory_path() / ("rating_sweep_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    ~JobFolder() {
        // With an error code remove_all reports a failure without throwing, which in a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    JobFolder(const JobFolder&) = delete;
    JobFolder& operator=(const JobFolder&) = delete;
    std::string job() const { return (folder_ / "job.cal").string(); }

  private:
    std::filesystem::path folder_;
};

}  // namespace

rating::JobValue BoxLine(const std::string& text, float kept) {
    // The text decides, not the number: an empty box keeping 5 gives an empty line, a box showing
    // "0" the number 0.
    return text.empty() ? rating::JobValue::Empty() : rating::JobValue::Number(kept);
}

std::string OpenedBox(const rating::ValueBoxDefinition& box, const rating::JobValue& line, float& kept,
                      int16_t unitSystem) {
    if (line.empty) return {};
    kept = static_cast<float>(line.number);
    int16_t unitError = 0;
    return rating::ShownText(kept, box, unitSystem, unitError);
}

std::optional<std::vector<rating::JobValue>> SavedAndOpened(const rating::JobFormat& format,
                                                            const std::vector<rating::JobValue>& lines) {
    static const JobFolder folder;
    JobLines window(lines);
    if (!rating::ExportJobValues(folder.job(), format, window)) return std::nullopt;
    bool importing = false;
    if (!rating::ImportJobValues(folder.job(), format, window, importing, true)) return std::nullopt;
    return window.opened;
}

}  // namespace sweep
