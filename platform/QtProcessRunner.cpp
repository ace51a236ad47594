/*
 * Runs a program to its end with given input and collects its output, starts one without waiting
 * for it, or looks one up. A run goes through start, input, wait and reading in that order, and a
 * failure at any stage returns the result as filled in so far.
 */
#include "platform/QtProcessRunner.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tvo {

namespace {

constexpr qsizetype ErrorTailBytes = 2000;

QStringList toQt(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return list;
}

} // namespace

ProcessResult QtProcessRunner::run(const std::string& program, const std::vector<std::string>& arguments,
                                   const std::string& input, int timeoutMs)
{
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments(toQt(arguments));
    process.start(QIODevice::ReadWrite);
    ProcessResult result;
    // The time limit applies to the start and to the run separately: with 5000 ms a call can take
    // about 10 seconds, plus up to one more after a kill.
    if (!process.waitForStarted(timeoutMs))
        return result;
    result.started = true;
    process.write(input.data(), static_cast<qint64>(input.size()));
    // Closing the channel gives the program its end of input; one that reads until then would
    // otherwise wait until the time limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        result.timedOut = true;
        process.kill();
        process.waitForFinished(1000);
        return result;
    }
    const QByteArray error = process.readAllStandardError();
    result.errorTail = error.right(ErrorTailBytes).toStdString();
    result.output = process.readAllStandardOutput().toStdString();
    // After a crash exitCode() has no meaning, so -1 stands in for it.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

bool QtProcessRunner::startDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    return QProcess::startDetached(QString::fromStdString(program), toQt(arguments));
}

std::optional<std::string> QtProcessRunner::findProgram(const std::string& name) const
{
    const QString text = QString::fromStdString(name);
    // A name with a slash is taken as a path, relative to the current directory, and is not
    // searched for in PATH.
    if (text.contains('/')) {
        const QFileInfo file(text);
        if (file.isFile() && file.isExecutable())
            return file.absoluteFilePath().toStdString();
        return std::nullopt;
    }
    const QString found = QStandardPaths::findExecutable(text);
    if (found.isEmpty())
        return std::nullopt;
    return found.toStdString();
}

} // namespace tvo
