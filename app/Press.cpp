#include "app/Press.h"

#include <exception>
#include <new>

#include "app/Dispatcher.h"
#include "app/PressStop.h"
#include "core/Failure.h"

namespace datecalc {

TPressOutcome PressWith(const TRowRunner& run, std::int32_t index, TCalcFrame& frame) {
    TPressOutcome outcome;
    frame.Memo1.ForgetRefusedInput();
    frame.Memo1.ForgetNotes();
    try {
        frame.Memo1.Clear();
        run(index, frame);
    } catch (const TPressStop&) {
        throw;  // the front end's own reason to stop
    } catch (const TFailure& failure) {
        outcome.End = TPressEnd::Failed;
        outcome.Message = failure.Message();
    } catch (const std::bad_alloc&) {
        outcome.End = TPressEnd::OutOfMemory;
        outcome.Message = TText(kOutOfMemoryMessage);
    } catch (const std::exception& e) {
        // Not a calculation failure: a fault of the program, shown the same way so that the user
        // sees something and can go on.
        outcome.End = TPressEnd::Failed;
        outcome.Message = Utf8ToUtf16(e.what());
    }
    outcome.RefusedInput = frame.Memo1.HasRefusedInput();
    outcome.Notes = frame.Memo1.Notes();
    return outcome;
}

TPressOutcome Press(std::int32_t index, TCalcFrame& frame) { return PressWith(RunCalculation, index, frame); }

}  // namespace datecalc
