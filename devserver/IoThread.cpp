/*
 * Runs an io_context on one thread, with a work guard holding run() open until Stop, which may be
 * called repeatedly.
 */
#include "devserver/IoThread.h"

namespace morvik::devserver {

IoThread::~IoThread() {
    Stop();
}

void IoThread::Start() {
    m_work.emplace(m_io.get_executor());
    m_thread = std::thread([this] { m_io.run(); });
}

void IoThread::Stop() {
    m_work.reset();
    m_io.stop();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace morvik::devserver
