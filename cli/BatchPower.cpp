#include "cli/BatchPower.h"

#include "core/power/Power.h"
#include "core/request/PowerParser.h"

using namespace batch;

int RunPower(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const Refusal& refuse, const BatchToolMode& mode) {
    Options options;
    int status = kBatchOk;
    if (!ParseOptions(args,
                      {"--design", "--effect", "--alpha", "--power", "--n", "--tail", "--groups",
                       "--dof", "--predictors", "--ratio"},
                      {"--number"}, options, refuse, status))
        return status;
    PowerRequest request;
    PowerUnknown unknown = PowerUnknown::Power;
    std::string message;
    if (!ParsePowerRequest(options, "--", request, unknown, message))
        return refuse(message);
    if (mode.parseOnly)
        return kBatchOk;
    const PowerAnswer answer = SolvePower(request, unknown);
    // No answer is no mistake in the options: it is said, with a status of its own.
    if (!answer.ok) {
        err << "zavrilon-cli: " << Escaped(answer.why) << "\n";
        return kBatchFailureValue;
    }
    if (options.count("--number"))
        return Print(out, err, PowerNumber(answer) + "\n", kBatchOk);
    return Print(out, err, PowerText(answer), kBatchOk);
}
