/*
 * Plays the device side of a HID exchange: each output report is recorded, shown to an optional
 * hook and then answered with an input report, unless the script asks for silence. The reply comes
 * from a responder if one is set, otherwise from a table looked up by command byte. Tests change
 * the script while reports arrive on the publisher's thread, so one mutex guards the table, both
 * callbacks and the record.
 */
#ifndef SCRIPTEDDEVICE_H
#define SCRIPTEDDEVICE_H

// A tiny limiter for engine tests: publishes a HID interface under a
// ZELVO_HID_ROOT tree and answers each command with a scripted reply.

#include "csimhidpublisher.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <map>
#include <mutex>

class CScriptedDevice
{
public:
    struct Answer
    {
        QByteArray data;
        uint8_t status = 1;
        int replyCommand = -1; // -1: the command's own code
        // Changes only the announced length: with two data bytes and a value of 10, the reply says
        // 10 but still carries two.
        int lengthByte = -1;   // -1: data size
        bool silent = false;   // no reply at all
    };

    explicit CScriptedDevice(uint16_t reportLength = 65) : m_nLength(reportLength)
    {
        m_Publisher.SetOutputHandler([this](const uint8_t* report, size_t length)
                                     { OnOutput(report, length); });
    }
    // Members are destroyed in reverse order, so the mutex and the table go before the publisher;
    // unpublishing here happens while OnOutput can still use them.
    virtual ~CScriptedDevice() { m_Publisher.Unpublish(); }

    bool Publish(const QString& root, std::string* error)
    {
        CSimHidDescription d;
        d.name = "hidraw0";
        d.manufacturer = "Zelvo";
        d.product = "Limiter";
        d.serial = "SN0001";
        d.inputLength = m_nLength;
        d.outputLength = m_nLength;
        return m_Publisher.Publish(root.toStdString(), d, error);
    }

    void SetAnswer(uint8_t command, const Answer& answer)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Answers[command] = answer;
    }
    // Replaces the whole entry, so a status or silence set earlier for this command returns to its
    // default.
    void SetAnswer(uint8_t command, const QByteArray& data)
    {
        Answer a;
        a.data = data;
        SetAnswer(command, a);
    }
    // Replaces the answer table: returns false for silence, else fills the reply payload.
    void SetResponder(std::function<bool(const QByteArray& command, QByteArray& reply)> responder)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Responder = std::move(responder);
    }
    // Called on the publisher thread with every command report (report-ID byte first).
    void SetOnCommand(std::function<void(const QByteArray&)> hook)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Hook = std::move(hook);
    }

    // Returns a copy taken under the lock; reports arriving later don't change it.
    QList<QByteArray> Received() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Received;
    }
    int ReceivedCount() const
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Received.size();
    }

    // An input report (payload without the report-ID byte).
    void Send(const QByteArray& payload)
    {
        m_Publisher.SendInputReport(reinterpret_cast<const uint8_t*>(payload.constData()),
                                    static_cast<size_t>(payload.size()));
    }
    static QByteArray Reply(uint8_t command, uint8_t status, const QByteArray& data, int lengthByte = -1)
    {
        QByteArray p;
        p.append(char(command));
        p.append(char(status));
        // Only a negative value means the real size, so 0 can be announced for a reply that has
        // data.
        p.append(char(lengthByte < 0 ? data.size() : lengthByte));
        p.append(data);
        return p;
    }

    CSimHidPublisher& Publisher() { return m_Publisher; }
    uint16_t ReportLength() const { return m_nLength; }

private:
    void OnOutput(const uint8_t* report, size_t length)
    {
        const QByteArray bytes(reinterpret_cast<const char*>(report), int(length));
        Answer answer;
        std::function<void(const QByteArray&)> hook;
        std::function<bool(const QByteArray&, QByteArray&)> responder;
        // Byte 0 is the report ID; a report too short to hold a command counts as command 0.
        const uint8_t command = length > 1 ? report[1] : 0;
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Received.append(bytes);
            auto it = m_Answers.find(command);
            // Without an entry the default answer stays: command 5 is answered with the bytes 5,
            // 1, 0.
            if (it != m_Answers.end())
                answer = it->second;
            // Callbacks are copied here and run after the lock is released, because a hook that
            // calls SetAnswer or Received would otherwise lock the same mutex twice. The answer is
            // already chosen, so a change made by the hook counts from the next command.
            hook = m_Hook;
            responder = m_Responder;
        }
        if (hook)
            hook(bytes);
        if (responder)
        {
            QByteArray reply;
            if (responder(bytes, reply))
                Send(reply);
            // The table is skipped even when the responder chose silence.
            return;
        }
        if (answer.silent)
            return;
        Send(Reply(answer.replyCommand < 0 ? command : uint8_t(answer.replyCommand), answer.status,
                   answer.data, answer.lengthByte));
    }

    uint16_t m_nLength;
    CSimHidPublisher m_Publisher;
    mutable std::mutex m_Mutex;
    std::map<uint8_t, Answer> m_Answers;
    std::function<void(const QByteArray&)> m_Hook;
    std::function<bool(const QByteArray&, QByteArray&)> m_Responder;
    QList<QByteArray> m_Received;
};

#endif // SCRIPTEDDEVICE_H
