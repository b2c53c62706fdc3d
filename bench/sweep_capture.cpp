/*
 * Wraps a module so that calls reach it as they are while the outcome of its rating calls is
 * copied into a shared log. The constructor resolves the rating names to ids; Invoke forwards
 * first, then matches the id and appends an entry under the model name the log holds at that
 * moment.
 */
#include "sweep_capture.h"

#include <atomic>

namespace sweep {

namespace {

class CapturingObject final : public automation::IDispatchObject {
  public:
    CapturingObject(automation::Object inner, std::shared_ptr<RatingLog> log)
        : inner_(std::move(inner)), log_(std::move(log)) {
        // A name the module lacks gives a negative id and is skipped, so one list serves different
        // modules.
        for (const char* name :
             {"MakeEvapRatingNEW", "MakeCondRatingNEW", "MakeRatingNEW", "MakeRatingDesuperheater_NTU"})
            if (const int32_t id = inner_.get()->GetIDOfName(name); id >= 0) ratingIds_.push_back(id);
    }
    void AddRef() noexcept override { ++count_; }
    void Release() noexcept override {
        if (--count_ == 0) delete this;
    }
    int32_t GetIDOfName(std::string_view name) noexcept override { return inner_.get()->GetIDOfName(name); }
    bool Invoke(int32_t memberId, std::span<automation::Variant> args, automation::Variant& result,
                basic::ErrorInfo& error) noexcept override {
        const bool ok = inner_.get()->Invoke(memberId, args, result, error);
        // Slots 3 and 4 are read below, so a call without exactly five arguments goes unlogged.
        if (!IsRating(memberId) || args.size() != 5) return ok;
        // A failed call keeps this error pair; a successful one overwrites it from its arguments.
        CapturedRating r{log_->model, error.number, error.description};
        if (ok) {
            try {
                r.lngErr = args[3].dereferenced().toInt32();
                r.sErrMsg = args[4].dereferenced().toString();
            } catch (...) {
                // Replaces even a number already read when only the text fails to convert.
                r.lngErr = -1;  // a status pair the sweep cannot read counts as an error
            }
        }
        log_->ratings.push_back(std::move(r));
        return ok;
    }
    const std::string& ClassName() const noexcept override { return inner_.get()->ClassName(); }

  private:
    ~CapturingObject() = default;
    bool IsRating(int32_t id) const {
        for (int32_t r : ratingIds_)
            if (r == id) return true;
        return false;
    }
    automation::Object inner_;
    std::shared_ptr<RatingLog> log_;
    std::vector<int32_t> ratingIds_;
    std::atomic<int> count_{1};
};

}  // namespace

automation::Object CapturingModule(const automation::Object& module, std::shared_ptr<RatingLog> log) {
    return automation::Object::adopt(new CapturingObject(module, std::move(log)));
}

}  // namespace sweep
