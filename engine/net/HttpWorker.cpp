/*
 * Runs HTTP transfers side by side on one thread through libcurl's multi interface. submit()
 * leaves a job in a queue and wakes the thread; run() turns queued jobs into Transfer objects,
 * lets libcurl advance them, and hands finished ones to conclude(), which either sends the same
 * handle on to a redirect's target or calls the job's onFinished. The queue is shared under the
 * mutex, while the transfers belong to the thread alone.
 */
#include "engine/net/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {

namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
/// Only an upper bound: network activity, a time-out or a new job end the wait earlier.
constexpr int LONGEST_WAIT_MS = 10'000;

} // namespace

/// One request under way.
class HttpWorker::Transfer {
public:
    Transfer(CURLM* multi, Job job)
        : m_multi(multi),
          m_easy(curl_easy_init()),
          m_job(std::move(job)),
          m_deadline(std::chrono::steady_clock::now() + m_job.timeout)
    {
        curl_easy_setopt(m_easy, CURLOPT_URL, m_job.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_job.timeout.count()));
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // Redirects are followed here, each one checked against the job's rule.
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(m_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(m_easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L); // A name lookup that hangs is left behind, not waited for.
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        m_started = curl_multi_add_handle(m_multi, m_easy) == CURLM_OK;
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
    }

    [[nodiscard]] bool hasStarted() const { return m_started; }
    [[nodiscard]] CURL* getHandle() const { return m_easy; }

    /// Goes on to where a redirect leads, or delivers the answer. True when the answer has been delivered.
    [[nodiscard]] bool conclude(CURLcode result)
    {
        const char* next = nullptr;
        curl_easy_getinfo(m_easy, CURLINFO_REDIRECT_URL, &next);
        if (result != CURLE_OK || !next) {
            finish(result);
            return true;
        }

        // Copied, because the text belongs to the handle that restart() is about to reuse.
        const std::string target = next;
        // A redirect gets only what remains: with a time-out of 60 s and a first answer after 45
        // s, the next address has 15 s.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline - std::chrono::steady_clock::now());
        // The count goes up with each restart, so five redirects are followed and the sixth is
        // refused.
        if (m_redirects == MAX_REDIRECTS)
            refuse("too many redirects");
        else if (!mayRedirect(m_job.redirects, m_job.url, target))
            refuse("a redirect to another site");
        else if (left.count() <= 0)
            refuse("the time-out was reached");
        else if (restart(target, left))
            return false;
        else
            finish(CURLE_FAILED_INIT);
        return true;
    }

    void finish(CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);

        HttpResponse response{.status = static_cast<int>(status)};
        if (result == CURLE_OK) {
            response.body = std::move(m_body);
            response.succeeded = status >= 200 && status < 300;
            if (!response.succeeded)
                response.error = "status " + std::to_string(status);
        } else {
            response.error = result == CURLE_WRITE_ERROR ? "the answer is too large" : curl_easy_strerror(result);
        }
        m_job.onFinished(std::move(response));
    }

private:
    /// Delivers a redirect that is not followed as a failure with its status.
    void refuse(const std::string& why)
    {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        m_job.onFinished({.status = static_cast<int>(status), .error = why});
    }

    bool restart(const std::string& target, std::chrono::milliseconds left)
    {
        // An added handle must be taken out and added again to run a second time. The redirect's
        // own body is dropped, so that it neither precedes the final answer nor counts towards the
        // size limit.
        curl_multi_remove_handle(m_multi, m_easy);
        ++m_redirects;
        m_job.url = target;
        m_body.clear();
        curl_easy_setopt(m_easy, CURLOPT_URL, m_job.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
        return curl_multi_add_handle(m_multi, m_easy) == CURLM_OK;
    }

    /// Taking fewer bytes than were offered ends the transfer with a write error.
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer)
    {
        std::string& body = static_cast<Transfer*>(transfer)->m_body;
        if (body.size() + count > HttpClient::MAX_BODY_BYTES)
            return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* m_multi;
    CURL* m_easy;
    Job m_job;
    // Declared after m_job, because the constructor computes it from the job's timeout once that
    // has been moved in. It stays fixed across redirects.
    std::chrono::steady_clock::time_point m_deadline;
    long m_redirects = 0;
    std::string m_body;
    bool m_started = false;
};

HttpWorker::HttpWorker()
{
    // Once for the process and never undone, since an abandoned name lookup may still be using the library.
    [[maybe_unused]] static const CURLcode INITIALISED = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Created before the thread starts, since run() uses it at once.
    m_multi = curl_multi_init();
    m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

HttpWorker::~HttpWorker()
{
    // The wake-up ends a poll that could otherwise last ten seconds. Joining comes before the
    // clean-up, because run() destroys its transfers as it returns and each of them still takes
    // its handle out of the multi handle.
    m_thread.request_stop();
    curl_multi_wakeup(m_multi);
    m_thread.join();
    curl_multi_cleanup(m_multi);
}

void HttpWorker::submit(Job job)
{
    const std::scoped_lock lock(m_mutex);
    m_submitted.push_back(std::move(job));
    curl_multi_wakeup(m_multi);
}

void HttpWorker::run(const std::stop_token& stop)
{
    // A list keeps each transfer at one address, which libcurl holds for receive().
    std::list<Transfer> transfers;
    while (!stop.stop_requested()) {
        startSubmitted(transfers);
        int running = 0;
        curl_multi_perform(m_multi, &running);
        finishDone(transfers);
        // A wake-up sent before this call is remembered by libcurl and makes it return at once, so
        // a job submitted after startSubmitted() doesn't wait out the limit.
        curl_multi_poll(m_multi, nullptr, 0, LONGEST_WAIT_MS, nullptr);
    }
}

void HttpWorker::startSubmitted(std::list<Transfer>& transfers)
{
    // The lock covers only the swap, so submit() isn't held up while handles are set up or
    // onFinished runs.
    std::unique_lock lock(m_mutex);
    std::vector<Job> jobs = std::exchange(m_submitted, {});
    lock.unlock();

    for (Job& job : jobs) {
        Transfer& transfer = transfers.emplace_back(m_multi, std::move(job));
        if (!transfer.hasStarted()) {
            transfer.finish(CURLE_FAILED_INIT);
            transfers.pop_back();
        }
    }
}

void HttpWorker::finishDone(std::list<Transfer>& transfers)
{
    int waiting = 0;
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &waiting)) {
        const auto done = std::ranges::find(transfers, message->easy_handle, &Transfer::getHandle);
        // conclude() gets the result by value, as removing the handle in restart() invalidates the
        // message.
        if (done->conclude(message->data.result))
            transfers.erase(done);
    }
}

} // namespace engine
