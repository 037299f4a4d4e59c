/*
 * Sends requests as GETs and reduces each response to one of three answers for the handler: the
 * body, an empty string or nothing.
 */
#include "social/web/WebService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "social/web/WebAnswers.h"

namespace {

bool isError(const engine::HttpResponse& response, const char* name)
{
    if (response.succeeded && !WebAnswers::isErrorPage(response.body))
        return false;

    engine::log("SERVER ERROR!!!! %s\t\t %s", name, (response.body.empty() ? response.error : response.body).c_str());
    return true;
}

} // namespace

void WebService::send(const WebRequest& request)
{
    engine::http().get({.url = request.url(m_address)}, {});
}

void WebService::send(const WebRequest& request, const char* errorName, Handler handler, std::string tag,
                      Missing missing)
{
    // errorName is kept as a bare pointer until the answer arrives, so it has to be a literal or
    // live as long. IsEmpty turns a failure into an empty string only if its body is not an error
    // page.
    engine::http().get(
        {.url = request.url(m_address), .tag = std::move(tag)},
        m_lifetime.guard([errorName, missing, handler = std::move(handler)](const engine::HttpResponse& response) {
            if (!isError(response, errorName))
                handler(response.body);
            else if (missing == Missing::IsEmpty && !WebAnswers::isErrorPage(response.body))
                handler(std::string());
            else
                handler(std::nullopt);
        }));
}
